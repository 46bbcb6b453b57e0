#pragma once
// The page of an Audio action: the sound file (chosen or typed), whether the applet plays,
// loops or stops it, and a Test button that checks the file and plays it here.

#include "workspace/pages/propertypage.h"

namespace tickora {

class AudioTester;

class AudioActionPage : public PropertyPage
{
    Q_OBJECT
public:
    AudioActionPage(const PageContext &context, QWidget *parent = nullptr);
    ~AudioActionPage() override;

    bool Playing() const { return playing; }
    AudioTester &Tester() { return *tester; }
    // Replaces the tester (the page takes it); tests use one without a sound output.
    void SetTester(AudioTester *replacement);

    void OnSelect();
    void OnTest();

private:
    void ConnectTester();
    void OnFinished();
    void ShowPlaying(bool on);

    AudioTester *tester = nullptr;
    bool playing = false;
};

} // namespace tickora
