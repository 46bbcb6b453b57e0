/*
 * Shows copy progress: an animated sheet travelling between two folders, a status line, a progress
 * bar over `count` steps, and Cancel. The caller moves it on through SetStatus and SetPosition and
 * can read both back. Cancel does not go through QDialog::reject: it sets `cancelled` and hides
 * the dialog.
 */
#include "workspace/dialogs/copydialog.h"
#include "resources/ids/copydialogids.h"
#include "resources/ids/windowids.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tickora {

namespace {
constexpr int kFrames = 24;
constexpr int kFrameMilliseconds = 50;

// The folder fills `r`. Its top edge runs 6 pixels lower over the left 40% of the width, then
// slopes up to the full top at 48% and stays there to the right edge.
void DrawFolder(QPainter &p, const QRectF &r)
{
    p.setPen(QColor(0x8a, 0x6d, 0x1e));
    p.setBrush(QColor(0xf2, 0xc9, 0x4c));
    QPainterPath path;
    path.moveTo(r.left(), r.top() + 6);
    path.lineTo(r.left() + r.width() * 0.4, r.top() + 6);
    path.lineTo(r.left() + r.width() * 0.48, r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.drawPath(path);
}
} // namespace

CopyAnimation::CopyAnimation(QWidget *parent) : QWidget(parent), timer(new QTimer(this))
{
    setObjectName(QString::number(kCopyAnimation));
    setMinimumSize(sizeHint());
    timer->setInterval(kFrameMilliseconds);
    connect(timer, &QTimer::timeout, this, [this] {
        // The frame counts 0 to 23 and wraps, so one trip takes 24 × 50 = 1200 ms.
        frame = (frame + 1) % kFrames;
        update();
    });
    timer->start();
}

void CopyAnimation::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    const QRectF from(16, h / 2 - 12, 44, 30), to(w - 60, h / 2 - 12, 44, 30);
    DrawFolder(p, from);
    DrawFolder(p, to);
    // The sheet rises out of the first folder, arcs over and drops into the second.
    const qreal t = static_cast<qreal>(frame) / (kFrames - 1);
    // The 9-pixel offset centres the 18-pixel-wide sheet on the path.
    const qreal x = from.center().x() + (to.center().x() - from.center().x()) * t - 9;
    // The rise 18·4·t(1−t) is 0 at both ends and about 18 pixels in the middle: frame 11 gives t ≈
    // 0.478 and a rise of about 17.97.
    const qreal y = h / 2 - 14 - 18 * 4 * t * (1 - t);
    p.setPen(QColor(0x55, 0x55, 0x55));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x, y, 18, 22));
    p.setPen(QColor(0x99, 0x99, 0x99));
    for (int line = 0; line < 3; ++line)
        p.drawLine(QPointF(x + 3, y + 6 + line * 5), QPointF(x + 15, y + 6 + line * 5));
}

CopyDialog::CopyDialog(int count, QWidget *parent) : QDialog(parent)
{
    setObjectName(QString::number(kCopyDialog));
    setWindowTitle(QStringLiteral("Copy"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new CopyAnimation(this));
    status = new QLabel(this);
    status->setObjectName(QString::number(kCopyStatus));
    status->setMinimumWidth(272);
    layout->addWidget(status);
    progress = new QProgressBar(this);
    progress->setObjectName(QString::number(kCopyProgress));
    // SetPosition values are shown against this 0..count range.
    progress->setRange(0, count);
    progress->setValue(0);
    progress->setTextVisible(false);
    layout->addWidget(progress);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(kButtonCancel));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &CopyDialog::reject);
}

void CopyDialog::SetStatus(const QString &text)
{
    status->setText(text);
}

void CopyDialog::SetPosition(int index)
{
    progress->setValue(index);
}

QString CopyDialog::Status() const
{
    return status->text();
}

int CopyDialog::Position() const
{
    return progress->value();
}

// Sets `cancelled` and only hides the dialog. QDialog::reject is not called, so no Rejected result
// is set and rejected() is not emitted.
void CopyDialog::reject()
{
    cancelled = true;
    hide();
}

} // namespace tickora
