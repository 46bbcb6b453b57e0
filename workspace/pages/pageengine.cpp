#include "workspace/pages/pageengine.h"

#include "core/platform.h"
#include "qtplatform/textcodec.h"
#include "workspace/help/helpoutput.h"
#include "workspace/help/helpsystem.h"
#include "workspace/pages/colorwell.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolTip>

namespace tickora {

PageEngine::PageEngine(const PageContext &context, QWidget *parent) : QWidget(parent), ctx(context)
{
}

void PageEngine::Add(PageControl control)
{
    controls.emplace_back(std::move(control));
}

const PageControl *PageEngine::Descriptor(int id) const
{
    for (const ControlSlot &slot : controls) {
        if (slot.control.id == id)
            return &slot.control;
    }
    return nullptr;
}

ControlSlot *PageEngine::SlotOf(int id)
{
    for (ControlSlot &slot : controls) {
        if (slot.control.id == id)
            return &slot;
    }
    return nullptr;
}

QWidget *PageEngine::Control(int id) const
{
    auto it = widgets.find(id);
    return it == widgets.end() ? nullptr : it->second;
}

QWidget *PageEngine::RadioBox(int id) const
{
    auto it = radioBoxes.find(id);
    return it == radioBoxes.end() ? nullptr : it->second;
}

QLabel *PageEngine::LabelFor(int id) const
{
    auto it = labels.find(id);
    return it == labels.end() ? nullptr : it->second;
}

bool PageEngine::PlaceInCell(QWidget *w, const GridCell &cell, QWidget *previous)
{
    if (cell.beside && previous) {
        int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
        grid->getItemPosition(grid->indexOf(previous), &row, &column, &rowSpan, &columnSpan);
        grid->addWidget(w, row, column + columnSpan);
        return true;
    }
    if (cell.row < 0)
        return false;
    if (!cell.inLine) {
        grid->addWidget(w, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        return true;
    }
    QHBoxLayout *&line = lines[{cell.row, cell.column}];
    if (!line) {
        line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        grid->addLayout(line, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    }
    line->addWidget(w);
    return true;
}

void PageEngine::Build()
{
    grid = new QGridLayout(this);
    int row = 0;
    std::vector<int> stretchedRows;
    QLabel *pendingLabel = nullptr;
    QWidget *previous = nullptr;
    for (ControlSlot &slot : controls) {
        const PageControl &c = slot.control;
        const ControlAdapter &adapter = ControlAdapter::For(c.kind);
        bool hasParts = false;
        QWidget *w = adapter.Create(c, this, [this, &hasParts](int id, QWidget *part) {
            widgets[id] = part;
            part->installEventFilter(this);
            TakeFocusOnClick(part);
            hasParts = true;
        });
        TakeFocusOnClick(w);
        slot.widget = w;
        const QString name = adapter.ObjectName(c);
        if (!name.isEmpty())
            w->setObjectName(name);
        w->installEventFilter(this);
        adapter.Wire(c, w, this);
        if (adapter.HoldsValue())
            WatchEdits(c.id, w);
        const bool placed = PlaceInCell(w, c.cell, previous);
        previous = w;
        const ControlPlacement placement = adapter.Placement();
        if (placement == ControlPlacement::Label) {
            pendingLabel = static_cast<QLabel *>(w);
            if (!placed)
                grid->addWidget(w, row, 0);
            if (c.id != 0)
                widgets[c.id] = w;
            continue;
        }
        // A control made of parts with ids of their own is kept apart as their group's box.
        (hasParts ? radioBoxes : widgets)[c.id] = w;
        if (placement == ControlPlacement::Stretched)
            stretchedRows.push_back(placed ? c.cell.row : row);
        if (pendingLabel) {
            pendingLabel->setBuddy(w);
            if (w->sizePolicy().retainSizeWhenHidden()) {
                QSizePolicy policy = pendingLabel->sizePolicy();
                policy.setRetainSizeWhenHidden(true);
                pendingLabel->setSizePolicy(policy);
            }
            labels[c.id] = pendingLabel;
            // A label beside a box several lines high stands at its first line.
            if (placement == ControlPlacement::Stretched)
                grid->setAlignment(pendingLabel, Qt::AlignLeft | Qt::AlignTop);
            if (!placed)
                grid->addWidget(w, row, 1,
                                placement == ControlPlacement::LeftField ? Qt::AlignLeft
                                                                         : Qt::Alignment());
            pendingLabel = nullptr;
        } else if (!placed) {
            grid->addWidget(w, row, 0, 1, 2);
        }
        if (!placed)
            ++row;
    }
    for (auto &[cell, line] : lines)
        line->addStretch(1);
    if (stretchRows.empty() && stretchedRows.empty())
        stretchRows.push_back(row);
    for (int r : stretchRows.empty() ? stretchedRows : stretchRows)
        grid->setRowStretch(r, 1);
    if (stretchColumns.empty())
        stretchColumns.push_back(1);
    for (int column : stretchColumns)
        grid->setColumnStretch(column, 1);
}

// A page counts as entered when the focus comes into it, and entering reloads it from its node.
// A button that took no focus on a click (a tool button: an alignment, Bold, a colour well)
// would change its value on a page not yet entered, and the reload that comes with the next
// click into a text box would throw that change away. Every button takes the focus when
// clicked, so the page is entered, and reloaded, before the click changes anything.
void PageEngine::TakeFocusOnClick(QWidget *w)
{
    if (qobject_cast<QAbstractButton *>(w) && !(w->focusPolicy() & Qt::ClickFocus))
        w->setFocusPolicy(Qt::StrongFocus);
}

// A radio group's own id stands for the whole group as well as for its first button.
void PageEngine::SetShown(int id, bool shown)
{
    if (QWidget *box = RadioBox(id))
        box->setVisible(shown);
    if (QWidget *w = Control(id))
        w->setVisible(shown);
}

void PageEngine::SetEnabled(int id, bool enabled)
{
    if (QWidget *box = RadioBox(id))
        box->setEnabled(enabled);
    if (QWidget *w = Control(id))
        w->setEnabled(enabled);
}

void PageEngine::Fail(int id, const std::string &message)
{
    ctx.platform.MessageBox(message, MsgButtons::Ok, MsgIcon::Warning);
    OnRefused();
    // The page may be on a tab the user has just left: bring it back, or the focus would sit
    // in a control nobody can see and the refusal would have no visible cause.
    for (QWidget *p = isWindow() ? nullptr : parentWidget(); p;
         p = p->isWindow() ? nullptr : p->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(p)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(this) && tabs->currentIndex() != i)
                    tabs->setCurrentIndex(i);
            }
            break;
        }
    }
    if (QWidget *w = Control(id)) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->selectAll();
        else if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            spin->selectAll();
    }
}

// --- data exchange ---------------------------------------------------------------------------

bool PageEngine::UpdateData(bool save)
{
    if (!save) {
        BeforeFill();
        for (ControlSlot &slot : controls) {
            const ControlAdapter &adapter = ControlAdapter::For(slot.control.kind);
            if (slot.widget && adapter.HoldsValue())
                adapter.Write(slot, members[slot.control.id]);
        }
        return true;
    }
    for (ControlSlot &slot : controls) {
        const ControlAdapter &adapter = ControlAdapter::For(slot.control.kind);
        if (!slot.widget || !adapter.HoldsValue())
            continue;
        PageValue &member = members[slot.control.id];
        if (adapter.Untouched(slot, member))
            continue; // the member keeps the node's value exactly
        const ReadResult result = adapter.Read(slot, member, this);
        if (!result.ok) {
            Fail(slot.control.id, result.refusal);
            return false;
        }
    }
    AfterTake();
    return true;
}

std::map<int, PageValue> PageEngine::ShownValues() const
{
    std::map<int, PageValue> values = members;
    for (const ControlSlot &slot : controls) {
        const ControlAdapter &adapter = ControlAdapter::For(slot.control.kind);
        if (!slot.widget || !adapter.HoldsValue())
            continue;
        PageValue value = values[slot.control.id];
        if (adapter.Untouched(slot, value))
            continue;
        // Reading remembers what the control showed; this look must leave no trace.
        ControlSlot scratch = slot;
        if (adapter.Read(scratch, value, this).ok)
            values[slot.control.id] = value;
    }
    return values;
}

// Every kind of value control tells of the user's changes the same way, so that anything that
// follows edits as they happen (the live preview) needs no rule per page.
void PageEngine::WatchEdits(int id, QWidget *w)
{
    const auto edited = [this, id] {
        if (!filling)
            Q_EMIT Edited(id);
    };
    QList<QWidget *> parts = w->findChildren<QWidget *>();
    parts.prepend(w);
    for (QWidget *part : parts) {
        if (auto *well = dynamic_cast<ColorWell *>(part)) {
            std::function<void()> wired = well->changed;
            well->changed = [wired, edited] {
                if (wired)
                    wired();
                edited();
            };
        } else if (auto *line = qobject_cast<QLineEdit *>(part)) {
            connect(line, &QLineEdit::textChanged, this, edited);
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(part)) {
            connect(plain, &QPlainTextEdit::textChanged, this, edited);
        } else if (auto *combo = qobject_cast<QComboBox *>(part)) {
            connect(combo, &QComboBox::currentIndexChanged, this, edited);
        } else if (auto *button = qobject_cast<QAbstractButton *>(part)) {
            connect(button, &QAbstractButton::toggled, this, edited);
        } else if (auto *list = qobject_cast<QListWidget *>(part)) {
            connect(list, &QListWidget::itemChanged, this, edited);
        }
    }
}

void PageEngine::TakeChoice(int id)
{
    if (ControlSlot *slot = SlotOf(id); slot && slot->widget)
        ControlAdapter::For(slot->control.kind).TakeChoice(*slot, members[id]);
}

// --- tooltips and help -----------------------------------------------------------------------

bool PageEngine::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ToolTip) {
        bool ok = false;
        const int id = w->objectName().toInt(&ok);
        const PageControl *c = ok ? Descriptor(id) : nullptr;
        const int helpId = c && c->helpId >= 0 ? c->helpId : (ok ? id : 0);
        std::string tip;
        // A control without an id clears the status line; one whose id has no help string
        // leaves it as it is.
        if (helpId == 0)
            ctx.help.Output().SetStatusText({});
        if (helpId != 0 && ctx.help.ShowHelpForId(helpId, &tip, true) && !tip.empty())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), ToQString(tip), w);
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::Leave)
        ctx.help.ShowIdleText();
    return QWidget::eventFilter(watched, event);
}

} // namespace tickora
