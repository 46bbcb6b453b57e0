/*
 * Plays a .au file for the audio page. PlayFile replaces the single temporary WAV file with a
 * conversion of the source, then StartOutput plays its samples, past the header, on the default
 * output as 8 kHz unsigned 8-bit mono. OnStateChanged turns the sink's idle or error states into
 * Finished or Failed. A guard timer ends playback that never reports its end. Stop tears down the
 * sink and file without signalling. The temporary file stays until the next play or destruction.
 */
#include "workspace/pages/actions/audiotester.h"

#include "qtplatform/textcodec.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

#include <cstdio>

namespace tickora {

namespace {
// Also turns the sample count into a duration for the guard.
constexpr int kSampleRate = 8000;
// How long past its length a playback may take before the tester ends it itself.
constexpr int kGraceMs = 3000;
} // namespace

// On timeout the tester stops the output and reports Finished, as if playback had ended normally.
AudioTester::AudioTester(QObject *parent) : QObject(parent)
{
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [this] {
        Stop();
        Q_EMIT Finished();
    });
}

// The output is closed before the file it reads is removed.
AudioTester::~AudioTester()
{
    Stop();
    RemoveTemporaryFile();
}

AuStatus AudioTester::CheckFile(const std::string &path)
{
    return CheckAuFile(path);
}

// A failed conversion removes the new file. A NoOutput result keeps it until the next play or
// destruction. An empty name from MakeTemporaryWavFile is reported as CannotWrite.
AudioTester::PlayResult AudioTester::PlayFile(const std::string &path, std::string &error)
{
    Stop();
    RemoveTemporaryFile();
    temporaryFile = MakeTemporaryWavFile();
    if (temporaryFile.empty()) {
        error = AuStatusText(AuStatus::CannotWrite);
        return PlayResult::NotConverted;
    }
    const AuStatus converted = ConvertAuToWav(path, temporaryFile);
    if (converted != AuStatus::Ok) {
        RemoveTemporaryFile();
        error = AuStatusText(converted);
        return PlayResult::NotConverted;
    }

    if (!StartOutput(error))
        return PlayResult::NoOutput;
    return PlayResult::Playing;
}

bool AudioTester::StartOutput(std::string &error)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        error = "no sound output is available";
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::UInt8);
    if (!device.isFormatSupported(format)) {
        error = "the sound output cannot play 8-bit mono sound";
        return false;
    }

    samples = new QFile(ToQString(temporaryFile), this);
    if (!samples->open(QIODevice::ReadOnly) || !samples->seek(kWavHeaderSize)) {
        delete samples;
        samples = nullptr;
        error = AuStatusText(AuStatus::CannotOpen);
        return false;
    }
    // One byte per sample at 8-bit mono, so the bytes after the header give the sample count.
    const qint64 count = samples->size() - qint64(kWavHeaderSize);
    sink = new QAudioSink(device, format, this);
    connect(sink, &QAudioSink::stateChanged, this, &AudioTester::OnStateChanged);
    sink->start(samples);
    if (sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
        Stop();
        error = "the sound output cannot be opened";
        return false;
    }
    // For example, 16000 samples give 16000 * 1000 / 8000 = 2000 ms, plus 3000 ms, for a 5000 ms
    // guard.
    guard.start(int(count * 1000 / kSampleRate) + kGraceMs);
    return true;
}

// A stop without an error stays silent. Failed leaves the sink open until the next Stop.
void AudioTester::OnStateChanged()
{
    if (!sink)
        return;
    switch (sink->state()) {
    case QAudio::IdleState:
        // The file ran out: played to the end. The output stays open until the next Stop().
        guard.stop();
        Q_EMIT Finished();
        break;
    case QAudio::StoppedState:
        if (sink->error() != QAudio::NoError) {
            guard.stop();
            Q_EMIT Failed(QStringLiteral("the sound output stopped with an error"));
        }
        break;
    default:
        break;
    }
}

// This routes through the virtual StopOutput, so a subclass that replaces the output also replaces
// its teardown.
void AudioTester::Stop()
{
    StopOutput();
}

void AudioTester::StopOutput()
{
    guard.stop();
    if (sink) {
        // No notice of this stop reaches the page.
        disconnect(sink, nullptr, this, nullptr);
        sink->stop();
        delete sink;
        sink = nullptr;
    }
    delete samples;
    samples = nullptr;
}

// False once the samples run out, even though the output stays open until Stop.
bool AudioTester::Playing() const
{
    return sink && sink->state() == QAudio::ActiveState;
}

// The name is cleared even if removal fails. An empty name removes nothing.
void AudioTester::RemoveTemporaryFile()
{
    if (!temporaryFile.empty())
        std::remove(temporaryFile.c_str());
    temporaryFile.clear();
}

} // namespace tickora
