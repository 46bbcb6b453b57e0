#pragma once
// AudioTester: plays a Sun ".au" file for the audio action page. The file is checked, converted
// into a temporary 8-bit PCM WAV file (publish/aufile.h) and its samples played on the default
// sound output. One tester per page: it keeps one temporary file, replaced at each play and
// removed with the tester, and stops what it plays when it goes away, so no completion notice
// outlives the page.

#include "publish/aufile.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <string>

class QAudioSink;
class QFile;

namespace tickora {

class AudioTester : public QObject
{
    Q_OBJECT
public:
    explicit AudioTester(QObject *parent = nullptr);
    ~AudioTester() override;

    // The header check on a file.
    static AuStatus CheckFile(const std::string &path);
    // Converts `path` and starts playing it; Finished() follows when it has played. Otherwise
    // the reason is in `error`: the file could not be converted, or there is no sound output.
    enum class PlayResult { Playing, NotConverted, NoOutput };
    PlayResult PlayFile(const std::string &path, std::string &error);
    // Stops playing and closes the output, if one is open.
    void Stop();

    virtual bool Playing() const;
    const std::string &TemporaryFile() const { return temporaryFile; }

Q_SIGNALS:
    // Playback reached the end of the samples (or its output gave up).
    void Finished();
    // The output failed after playback had started.
    void Failed(const QString &reason);

protected:
    // The sound output: plays the samples of the converted file (TemporaryFile()), false with
    // the reason when it cannot; and closes it again.
    virtual bool StartOutput(std::string &error);
    virtual void StopOutput();

private:
    void RemoveTemporaryFile();
    void OnStateChanged();

    std::string temporaryFile;
    QAudioSink *sink = nullptr;
    QFile *samples = nullptr;
    // Ends a playback whose output never reports the end (a stalled sound server).
    QTimer guard;
};

} // namespace tickora
