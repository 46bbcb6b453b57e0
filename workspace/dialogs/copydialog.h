#pragma once
// The Copy dialog that Copy Locally shows while it copies: a moving picture of a file flying
// from one folder to another, the name of the file being copied, a progress bar and Cancel.
// Cancel only sets a flag and closes the window; the copy notices it before its next file.

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

namespace tickora {

class CopyDialog : public QDialog
{
    Q_OBJECT
public:
    CopyDialog(int count, QWidget *parent = nullptr);

    void SetStatus(const QString &text);
    void SetPosition(int index);
    bool Cancelled() const { return cancelled; }
    QString Status() const;
    int Position() const;

    void reject() override;

private:
    QLabel *status;
    QProgressBar *progress;
    bool cancelled = false;
};

// The file-copy animation: a sheet moving between two folders, repeated while the copy runs.
class CopyAnimation : public QWidget
{
    Q_OBJECT
public:
    explicit CopyAnimation(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {272, 60}; }
    int Frame() const { return frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *timer;
    int frame = 0;
};

} // namespace tickora
