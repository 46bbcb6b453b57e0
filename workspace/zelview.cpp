/*
 * Generic property page driven by PageControl descriptors. A page calls Add() for each control and
 * then Build(), which creates one widget per descriptor in a two-column grid, pairing each label
 * with the control after it. Loading copies node fields into `members` through each descriptor's
 * get, then members into widgets. Saving reads widgets into members and then writes to the node,
 * through set, only the members that differ. Widgets keep what they were loaded with in dynamic
 * properties, so an untouched control returns the node's exact bytes. The document's hints and tab
 * activation drive saving and reloading, and the page also routes clipboard commands to its
 * focused edit box and shows help tooltips.
 */
#include "workspace/zelview.h"

#include "core/app.h"
#include "core/commandids.h"
#include "core/platform.h"
#include "core/zelobject.h"
#include "resources/stringtable.h"
#include "workspace/activeviewtracker.h"
#include "workspace/helpoutput.h"
#include "workspace/helpsystem.h"
#include "workspace/resources.h"
#include "workspace/textcodec.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>

#include <climits>
#include <cmath>

namespace tickora {

namespace {

constexpr int kMsgParseInt = 61712;       // "Please enter an integer."
constexpr int kMsgParseIntRange = 61714;  // "Please enter an integer between %1 and %2."
// Per-widget property holding the text, or for a date the QDate, as last loaded or taken.
// ReadControl compares the shown value against it.
const char *kOriginalText = "tickoraOriginalText";
// Per-widget property holding the date's full day count, including the time-of-day fraction.
const char *kOriginalValue = "tickoraOriginalValue";

// An edit with arrows: any typed text stays as typed so the page's range check can report it;
// the arrows step within the control's range.
class SpinEdit : public QSpinBox
{
public:
    SpinEdit(long long lo, long long hi, QWidget *parent) : QSpinBox(parent), lo(lo), hi(hi)
    {
        // The full int range stops QSpinBox from clamping typed text. lo and hi limit only the
        // arrows, and ReadControl checks the real range.
        setRange(INT_MIN, INT_MAX);
        setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    }
    void stepBy(int steps) override
    {
        bool ok = false;
        // The text is parsed directly because value() is not kept in step with typed text.
        // Unparsable text steps from lo.
        long long v = lineEdit()->text().trimmed().toLongLong(&ok);
        if (!ok)
            v = lo;
        // Example: lo 1, hi 10, text "9", three steps up gives 10. Text "abc" and one step up
        // gives 2.
        v = std::clamp(v + steps, lo, hi);
        lineEdit()->setText(QString::number(v));
    }
    // Every keystroke is accepted, so an out-of-range entry stays visible until the page's own
    // check reports it.
    QValidator::State validate(QString &, int &) const override { return QValidator::Acceptable; }
    QLineEdit *Edit() const { return lineEdit(); }
    // Text that is not a number reads as 0 here. The page reads the edit's text itself.
    int valueFromText(const QString &text) const override { return text.trimmed().toInt(); }
    QString textFromValue(int value) const override { return QString::number(value); }

protected:
    // The arrows are always offered, and stepBy clamps the result.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    long long lo, hi;
};

// A button that drops a menu. The style draws the menu's arrow inside the button; without room
// for it the arrow covers the end of the caption.
class MenuButton : public QToolButton
{
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override
    {
        QSize size = QToolButton::sizeHint();
        // Adds the width of the menu indicator that the style draws inside the button.
        size.rwidth() += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this);
        return size;
    }
    // The minimum matches the preferred size, so a tight layout cannot squeeze the arrow back over
    // the caption.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// A colour well: a button that shows its colour and picks a new one with the colour dialog.
class ColorWell : public QToolButton
{
public:
    explicit ColorWell(QWidget *parent) : QToolButton(parent)
    {
        setFixedSize(40, 22);
        connect(this, &QToolButton::clicked, this, [this] {
            // The dialog opens on the current colour. A cancelled dialog returns an invalid colour
            // and leaves the well unchanged.
            QColor c = QColorDialog::getColor(QColor(RedOf(color), GreenOf(color), BlueOf(color)),
                                              this);
            if (c.isValid()) {
                SetColor(MakeColor(c.red(), c.green(), c.blue()));
                // The change callback runs only for a picked colour. SetColor called from code
                // does not trigger it.
                if (changed)
                    changed();
            }
        });
    }
    void SetColor(Color c)
    {
        color = c;
        // The stylesheet's background is what shows the colour on the button.
        setStyleSheet(QStringLiteral("QToolButton { background-color: rgb(%1,%2,%3); }")
                          .arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c)));
    }
    Color color = 0;
    std::function<void()> changed;
};

QDate QDateFromOle(const OleDate &d)
{
    // Counts whole days from 1899-12-30 and drops the time of day. Example: 2.75 becomes
    // 1900-01-01, and -0.5 floors to -1, giving 1899-12-29.
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(d.days)));
}

// The edit box that holds the focus: a number box and a combo box's edit field keep the focus
// on themselves, but their text is an edit box's like any other. A date control is none.
QLineEdit *FocusedLineEdit(QWidget *w)
{
    if (auto *line = qobject_cast<QLineEdit *>(w))
        return line;
    // A non-editable drop list has no line edit, so it gives null and counts as no edit box.
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->lineEdit();
    // Within a page, the only line edit inside a spin box is its own.
    if (qobject_cast<QSpinBox *>(w))
        return w->findChild<QLineEdit *>();
    return nullptr;
}

bool IsEditBox(QWidget *w)
{
    return FocusedLineEdit(w) || qobject_cast<QPlainTextEdit *>(w);
}

QString LoadedText(QWidget *w)
{
    // Empty if the widget was never loaded.
    return w->property(kOriginalText).toString();
}

// What a choice control shows, to tell an untouched control from a changed one. A node value
// that no entry stands for (a damaged or foreign file) shows as no choice and must survive.
QVariant ShownChoice(QWidget *w, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Check:
    case ControlKind::PushCheck:
        // Returns an invalid QVariant for text, number, colour and date kinds. ReadControl never
        // treats those as untouched by this test.
        return static_cast<QAbstractButton *>(w)->isChecked();
    case ControlKind::Radio:
        // Called with the group's box, which ValueWidget returns for a radio group. No button
        // checked gives -1.
        return w->findChild<QButtonGroup *>()->checkedId();
    case ControlKind::DropList:
        return static_cast<QComboBox *>(w)->currentIndex();
    case ControlKind::CheckList: {
        auto *list = static_cast<QListWidget *>(w);
        // One character per item, for example "1010" for the first and third checked.
        QString states;
        for (int i = 0; i < list->count(); ++i)
            states
                += list->item(i)->checkState() == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
        return states;
    }
    default:
        return {};
    }
}

// Per-widget property holding ShownChoice as it was at the last write or read.
const char *kShownChoice = "tickoraShownChoice";

} // namespace

ZelView::ZelView(const PageContext &context, int pageId, QWidget *parent)
    : QWidget(parent), ctx(context), pageId(pageId)
{
    InitWorkspaceResources();
    // The node is fixed when the page is built. A later change of the current node needs a new
    // page.
    node = ctx.app.currentNode;
    // Registration lets the document deliver OnUpdate hints. The destructor removes it before the
    // page is gone.
    ctx.doc.AddView(this);
}

ZelView::~ZelView()
{
    ctx.doc.RemoveView(this);
}

void ZelView::Add(PageControl control)
{
    // Only controls added before Build() get a widget. Later ones have none and are skipped on
    // every read and write.
    controls.push_back(std::move(control));
}

const PageControl *ZelView::Descriptor(int id) const
{
    // Linear search, and the first descriptor with a matching id wins. Every id-0 label matches
    // the first of them.
    for (const PageControl &c : controls) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

QWidget *ZelView::ValueWidget(const PageControl &c) const
{
    if (c.kind == ControlKind::Radio) {
        auto it = radioBoxes.find(c.id);
        // A radio group's value lives on its box, not on any of its buttons, which widgets may
        // list under the same id.
        return it == radioBoxes.end() ? nullptr : it->second;
    }
    return Control(c.id);
}

QWidget *ZelView::RadioBox(int id) const
{
    auto it = radioBoxes.find(id);
    return it == radioBoxes.end() ? nullptr : it->second;
}

QWidget *ZelView::Control(int id) const
{
    auto it = widgets.find(id);
    return it == widgets.end() ? nullptr : it->second;
}

void ZelView::Build()
{
    grid = new QGridLayout(this);
    int row = 0;
    bool stretched = false;
    // A label waits here for the next control. That control becomes its buddy and takes column 1
    // of the label's row.
    QLabel *pendingLabel = nullptr;
    for (const PageControl &c : controls) {
        const QString caption = ToQString(c.caption);
        QWidget *w = nullptr;
        switch (c.kind) {
        case ControlKind::Label: {
            auto *label = new QLabel(caption, this);
            w = label;
            pendingLabel = label;
            grid->addWidget(label, row, 0);
            // A label with an id is entered in the map so SetShown, SetEnabled and tooltips can
            // reach it.
            if (c.id != 0) {
                label->setObjectName(QString::number(c.id));
                widgets[c.id] = w;
            }
            WireControl(c, w);
            // A label does not advance the row, so the control after it shares the row.
            continue;
        }
        case ControlKind::Edit:
        case ControlKind::IntEdit:
            // Without the spin flag an integer edit is a plain line edit, and ReadControl parses
            // its text.
            if (c.kind == ControlKind::IntEdit && c.spin)
                w = new SpinEdit(c.min, c.max, this);
            else
                w = new QLineEdit(this);
            break;
        case ControlKind::MultiLineEdit:
            w = new QPlainTextEdit(this);
            break;
        case ControlKind::Check:
            w = new QCheckBox(caption, this);
            break;
        case ControlKind::PushCheck: {
            auto *b = new QToolButton(this);
            b->setText(caption);
            b->setCheckable(true);
            w = b;
            break;
        }
        case ControlKind::Radio: {
            w = new QWidget(this);
            auto *box = new QHBoxLayout(w);
            box->setContentsMargins(0, 0, 0, 0);
            auto *group = new QButtonGroup(w);
            group->setObjectName(QStringLiteral("group%1").arg(c.id));
            // Group ids are the button's index, 0 to n-1. That index is the member's value. A
            // button past the end of items gets an empty caption.
            for (std::size_t i = 0; i < c.radioIds.size(); ++i) {
                QAbstractButton *b;
                const QString text = i < c.items.size() ? ToQString(c.items[i]) : QString();
                if (c.pushLike) {
                    auto *tb = new QToolButton(w);
                    tb->setText(text);
                    tb->setCheckable(true);
                    b = tb;
                } else {
                    b = new QRadioButton(text, w);
                }
                b->setObjectName(QString::number(c.radioIds[i]));
                group->addButton(b, static_cast<int>(i));
                box->addWidget(b);
                // Each button is reachable under its own radio id, and gets a tooltip through the
                // filter below.
                widgets[c.radioIds[i]] = b;
                b->installEventFilter(this);
            }
            box->addStretch();
            break;
        }
        case ControlKind::DropList:
        case ControlKind::ComboText:
        case ControlKind::ComboInt: {
            auto *combo = new QComboBox(this);
            // Only DropList is fixed. NoInsert stops typed text from adding items.
            combo->setEditable(c.kind != ControlKind::DropList);
            combo->setInsertPolicy(QComboBox::NoInsert);
            QStringList items;
            for (const std::string &item : c.items)
                items << ToQString(item);
            // Sorting is case-insensitive. A DropList member is an index into this sorted order,
            // not into c.items.
            if (c.sorted)
                items.sort(Qt::CaseInsensitive);
            combo->addItems(items);
            w = combo;
            break;
        }
        case ControlKind::Color:
            w = new ColorWell(this);
            break;
        case ControlKind::Date: {
            auto *date = new QDateEdit(this);
            date->setCalendarPopup(true);
            // Uses the system locale's short date format.
            date->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
            w = date;
            break;
        }
        case ControlKind::CheckList: {
            auto *list = new QListWidget(this);
            for (const std::string &item : c.items) {
                auto *it = new QListWidgetItem(ToQString(item), list);
                it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
                // Items start unchecked. WriteControl sets their real state.
                it->setCheckState(Qt::Unchecked);
            }
            w = list;
            break;
        }
        case ControlKind::Button:
            w = new QPushButton(caption, this);
            break;
        case ControlKind::MenuButton: {
            auto *b = new MenuButton(this);
            b->setText(caption);
            b->setPopupMode(QToolButton::InstantPopup);
            w = b;
            break;
        }
        }
        if (c.kind == ControlKind::Radio) {
            // The buttons answer to their own ids; the group's box is kept apart.
            w->setObjectName(QStringLiteral("radio%1").arg(c.id));
            radioBoxes[c.id] = w;
        } else {
            w->setObjectName(QString::number(c.id));
            widgets[c.id] = w;
        }
        if (c.kind == ControlKind::MultiLineEdit || c.kind == ControlKind::CheckList)
            stretched = true, grid->setRowStretch(row, 1);
        if (pendingLabel) {
            pendingLabel->setBuddy(w);
            // A colour well keeps its size at the start of its cell; unaligned, its fixed width
            // would cap the whole column and push every control of the page to the right.
            grid->addWidget(w, row, 1,
                            c.kind == ControlKind::Color ? Qt::AlignLeft : Qt::Alignment());
            pendingLabel = nullptr;
        } else {
            grid->addWidget(w, row, 0, 1, 2);
        }
        ++row;
        WireControl(c, w);
    }
    if (!stretched)
        grid->setRowStretch(row, 1);
    // Column 1 widens with the page, and the labels in column 0 keep their size.
    grid->setColumnStretch(1, 1);
}

void ZelView::WireControl(const PageControl &c, QWidget *w)
{
    // Every widget is filtered for tooltips and the Leave event, even without a change handler.
    w->installEventFilter(this);
    const std::function<void()> changed = c.onChange;
    if (c.kind == ControlKind::Button) {
        // Buttons take onClick only. Any onChange on them is ignored.
        if (c.onClick)
            connect(static_cast<QPushButton *>(w), &QPushButton::clicked, this, c.onClick);
        return;
    }
    if (!changed)
        return;
    switch (c.kind) {
    case ControlKind::Check:
    case ControlKind::PushCheck:
        // clicked, activated and idClicked fire only on user action, so loading values does not
        // run the rules.
        connect(static_cast<QAbstractButton *>(w), &QAbstractButton::clicked, this, changed);
        break;
    case ControlKind::Radio:
        if (auto *group = w->findChild<QButtonGroup *>())
            connect(group, &QButtonGroup::idClicked, this, changed);
        break;
    case ControlKind::DropList:
        connect(static_cast<QComboBox *>(w), QOverload<int>::of(&QComboBox::activated), this,
                changed);
        break;
    case ControlKind::Color:
        static_cast<ColorWell *>(w)->changed = changed;
        break;
    case ControlKind::CheckList:
        // itemChanged fires for code changes too. WriteControl blocks the list's signals while it
        // loads the items.
        connect(static_cast<QListWidget *>(w), &QListWidget::itemChanged, this, changed);
        break;
    // Edit, number, text combo and date kinds get no change handler.
    default:
        break;
    }
}

std::vector<int> ZelView::WriteOrder() const
{
    std::vector<int> order;
    for (const PageControl &c : controls) {
        // By default every control with both get and set is written, in the order it was declared.
        if (c.get && c.set)
            order.push_back(c.id);
    }
    return order;
}

// A radio group's own id stands for the whole group as well as for its first button.
void ZelView::SetShown(int id, bool shown)
{
    // Both are applied, so a radio group's id reaches its box and also any button or label entered
    // under that id.
    if (QWidget *box = RadioBox(id))
        box->setVisible(shown);
    if (QWidget *w = Control(id))
        w->setVisible(shown);
}

void ZelView::SetEnabled(int id, bool enabled)
{
    if (QWidget *box = RadioBox(id))
        box->setEnabled(enabled);
    if (QWidget *w = Control(id))
        w->setEnabled(enabled);
}

void ZelView::Fail(int id, const std::string &message)
{
    // The box is modal, so focus only moves once the user has read the message.
    ctx.platform.MessageBox(message, MsgButtons::Ok, MsgIcon::Warning);
    // The focus coming back must not reload the page over the value to be corrected.
    lastSaveFailed = true;
    // The page may be on a tab the user has just left: bring it back, or the focus would sit
    // in a control nobody can see and the refusal would have no visible cause.
    for (QWidget *p = parentWidget(); p; p = p->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(p)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(this) && tabs->currentIndex() != i)
                    tabs->setCurrentIndex(i);
            }
            break;
        }
    }
    if (QWidget *w = Control(id)) {
        // Selecting the text lets the user's next keystrokes replace the refused value.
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

void ZelView::WriteControl(const PageControl &c)
{
    QWidget *w = ValueWidget(c);
    if (!w || c.kind == ControlKind::Label || c.kind == ControlKind::Button
        || c.kind == ControlKind::MenuButton)
        return;
    // operator[] adds an empty member for an id never loaded. That member then shows as 0 or as
    // empty text.
    const PageValue &v = members[c.id];
    const auto number = [&v] {
        auto p = std::get_if<long long>(&v);
        return p ? *p : 0LL;
    };
    const auto text = [&v] {
        auto p = std::get_if<std::string>(&v);
        return p ? ToQString(*p) : QString();
    };
    // The text as shown is remembered with the value, so an untouched control gives back the
    // node's bytes exactly (line ends, foreign encodings).
    switch (c.kind) {
    case ControlKind::Edit: {
        const QString t = text();
        // Edit text is compared against the text recorded here, not against the member's bytes.
        static_cast<QLineEdit *>(w)->setText(t);
        w->setProperty(kOriginalText, t);
        break;
    }
    case ControlKind::MultiLineEdit: {
        QString t = text();
        // The editor shows LF line ends. The reference is taken back from the editor, so the later
        // comparison uses the same form.
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        static_cast<QPlainTextEdit *>(w)->setPlainText(t);
        w->setProperty(kOriginalText, static_cast<QPlainTextEdit *>(w)->toPlainText());
        break;
    }
    // The text goes straight into the edit, so a value outside the arrows' range still shows
    // exactly.
    case ControlKind::IntEdit:
        if (auto *spin = dynamic_cast<SpinEdit *>(w))
            spin->Edit()->setText(QString::number(number()));
        else
            static_cast<QLineEdit *>(w)->setText(QString::number(number()));
        break;
    case ControlKind::Check:
    case ControlKind::PushCheck:
        static_cast<QAbstractButton *>(w)->setChecked(number() != 0);
        break;
    case ControlKind::Radio: {
        auto *group = w->findChild<QButtonGroup *>();
        const long long index = number();
        // An index with no button, such as -1 or one past the last, checks nothing. An exclusive
        // group will not uncheck its checked button, so exclusivity is lifted briefly.
        if (QAbstractButton *b = group->button(static_cast<int>(index))) {
            b->setChecked(true);
        } else if (QAbstractButton *checked = group->checkedButton()) {
            group->setExclusive(false);
            checked->setChecked(false);
            group->setExclusive(true);
        }
        break;
    }
    case ControlKind::DropList:
        static_cast<QComboBox *>(w)->setCurrentIndex(static_cast<int>(number()));
        break;
    case ControlKind::ComboText: {
        const QString t = text();
        static_cast<QComboBox *>(w)->setEditText(t);
        w->setProperty(kOriginalText, t);
        break;
    }
    case ControlKind::ComboInt:
        // No reference text is kept, because readInt parses the shown text on every read.
        static_cast<QComboBox *>(w)->setEditText(QString::number(number()));
        break;
    case ControlKind::Color:
        static_cast<ColorWell *>(w)->SetColor(static_cast<Color>(number()));
        break;
    case ControlKind::Date: {
        auto *date = static_cast<QDateEdit *>(w);
        const OleDate *d = std::get_if<OleDate>(&v);
        // A null or invalid date shows as today. The loaded status is kept in a property beside
        // the full value.
        QDate shown = d && d->status == OleDate::Valid ? QDateFromOle(*d) : QDate::currentDate();
        date->setDate(shown);
        w->setProperty(kOriginalText, date->date());
        w->setProperty(kOriginalValue, QVariant::fromValue(d ? d->days : 0.0));
        w->setProperty("tickoraOriginalStatus", d ? d->status : OleDate::Null);
        break;
    }
    case ControlKind::CheckList: {
        auto *list = static_cast<QListWidget *>(w);
        const auto *flags = std::get_if<std::vector<int>>(&v);
        // Without the blocker, each setCheckState would fire itemChanged and run the page's change
        // handler while loading.
        const QSignalBlocker block(list);
        for (int i = 0; i < list->count(); ++i) {
            // Missing or too few flags leave the remaining items unchecked.
            const bool on = flags && i < static_cast<int>(flags->size()) && (*flags)[i] != 0;
            list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
        break;
    }
    default:
        break;
    }
    // This snapshot is what tells an untouched choice control from a changed one.
    w->setProperty(kShownChoice, ShownChoice(w, c.kind));
}

bool ZelView::ReadControl(const PageControl &c)
{
    QWidget *w = ValueWidget(c);
    // Returns false only when an integer is refused, which has already been reported through Fail.
    if (!w || c.kind == ControlKind::Label || c.kind == ControlKind::Button
        || c.kind == ControlKind::MenuButton)
        return true;
    PageValue &v = members[c.id];
    const QVariant choice = ShownChoice(w, c.kind);
    // Example: a radio member of 5 in a three-button group shows no button checked and stays -1.
    // The member keeps 5 unless the user clicks. An empty member always takes the control's value.
    if (choice.isValid() && choice == w->property(kShownChoice)
        && !std::holds_alternative<std::monostate>(v))
        return true;   // untouched: the member keeps the node's value exactly
    // From here the member follows the control.
    w->setProperty(kShownChoice, choice);
    // A text the user changed becomes the member, and the new reference for the next read.
    const auto keepOrSet = [&v, w](const QString &shown, const QString &loaded, std::string bytes) {
        // Unchanged text keeps the member's bytes, for example Windows-1252 bytes that would come
        // back as different UTF-8. A member that is not text takes the shown text.
        if (shown != loaded || !std::holds_alternative<std::string>(v)) {
            v = std::move(bytes);
            w->setProperty(kOriginalText, shown);
        }
    };
    const auto readInt = [&](QString text) {
        // A box the page's rules disabled or hid, still showing its member, is not checked: a
        // value out of range from a file would otherwise refuse every commit, with no way for
        // the user to reach the box and correct it.
        if ((!w->isEnabledTo(this) || w->isHidden()) && std::holds_alternative<long long>(v)
            && text.trimmed() == QString::number(std::get<long long>(v)))
            return true;
        bool ok = false;
        // Empty text, non-digits or a number beyond 64 bits all fail to parse.
        const long long n = text.trimmed().toLongLong(&ok);
        // A box without a range still feeds a 32-bit field; a longer number would wrap.
        if (ok && !c.ranged && (n < INT32_MIN || n > INT32_MAX))
            ok = false;
        if (!ok) {
            if (c.ranged)
                Fail(c.id, FormatString(kMsgParseIntRange, std::to_string(c.min),
                                        std::to_string(c.max)));
            else
                Fail(c.id, LoadString(kMsgParseInt));
            return false;
        }
        // Example: range 1 to 99 with "150" fails and returns false, and the member keeps its old
        // value.
        if (c.ranged && (n < c.min || n > c.max)) {
            Fail(c.id, FormatString(kMsgParseIntRange, std::to_string(c.min),
                                    std::to_string(c.max)));
            return false;
        }
        // A value that passes replaces the member.
        v = n;
        return true;
    };
    switch (c.kind) {
    case ControlKind::Edit: {
        const QString t = static_cast<QLineEdit *>(w)->text();
        keepOrSet(t, LoadedText(w), FromQString(t));
        break;
    }
    case ControlKind::MultiLineEdit: {
        const QString t = static_cast<QPlainTextEdit *>(w)->toPlainText();
        QString crlf = t;
        crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        // The node gets CRLF line ends. Example: "a\r\nb" loads as "a\nb"; if left alone the
        // member stays "a\r\nb", and if edited to "a\nc" it becomes "a\r\nc".
        keepOrSet(t, LoadedText(w), FromQString(crlf));
        break;
    }
    case ControlKind::IntEdit:
        if (auto *spin = dynamic_cast<SpinEdit *>(w))
            return readInt(spin->Edit()->text());
        return readInt(static_cast<QLineEdit *>(w)->text());
    case ControlKind::ComboInt:
        return readInt(static_cast<QComboBox *>(w)->currentText());
    case ControlKind::Check:
    case ControlKind::PushCheck:
        v = static_cast<long long>(static_cast<QAbstractButton *>(w)->isChecked() ? 1 : 0);
        break;
    case ControlKind::Radio:
        // No button checked stores -1.
        v = static_cast<long long>(w->findChild<QButtonGroup *>()->checkedId());
        break;
    case ControlKind::DropList:
        v = static_cast<long long>(static_cast<QComboBox *>(w)->currentIndex());
        break;
    case ControlKind::ComboText: {
        const QString t = static_cast<QComboBox *>(w)->currentText();
        keepOrSet(t, LoadedText(w), FromQString(t));
        break;
    }
    case ControlKind::Color:
        v = static_cast<long long>(static_cast<ColorWell *>(w)->color);
        break;
    case ControlKind::Date: {
        const QDate shown = static_cast<QDateEdit *>(w)->date();
        // A date the node does not hold (null or invalid in a file) shows as today; once the
        // control is in use, the date the user sees is the one to keep, or the headline would
        // carry a date in use that the generated page leaves out.
        const OleDate *held = std::get_if<OleDate>(&v);
        const bool unsetInUse = held && held->status != OleDate::Valid && w->isEnabledTo(this);
        if (shown != w->property(kOriginalText).toDate() || !held || unsetInUse) {
            // A changed day keeps the time of day the node had.
            const double old = held && held->status == OleDate::Valid
                                   ? w->property(kOriginalValue).toDouble()
                                   : 0.0;
            // Example: a held value of 45000.25 and a new day 10 days later give 45010.25. A
            // non-finite value keeps no fraction.
            const double fraction = std::isfinite(old) ? old - std::floor(old) : 0.0;
            OleDate d;
            d.status = OleDate::Valid;
            d.days = static_cast<double>(QDate(1899, 12, 30).daysTo(shown)) + fraction;
            v = d;
            // The new date becomes the reference, so a repeat read without a change keeps it.
            w->setProperty(kOriginalText, shown);
            w->setProperty(kOriginalValue, QVariant::fromValue(d.days));
        }
        break;
    }
    case ControlKind::CheckList: {
        auto *list = static_cast<QListWidget *>(w);
        std::vector<int> flags;
        for (int i = 0; i < list->count(); ++i)
            flags.push_back(list->item(i)->checkState() == Qt::Checked ? 1 : 0);
        // One flag per item, replacing any longer or shorter vector held before.
        v = flags;
        break;
    }
    default:
        break;
    }
    return true;
}

bool ZelView::UpdateData(bool save)
{
    if (!save)
        BeforeFill();
    for (const PageControl &c : controls) {
        if (save) {
            // Stops at the first refused control. The controls after it are not read and AfterTake
            // does not run.
            if (!ReadControl(c))
                return false;
        } else {
            WriteControl(c);
        }
    }
    if (save)
        AfterTake();
    // Loading never fails.
    return true;
}

// --- page protocol ---------------------------------------------------------------------------

bool ZelView::SaveToNode()
{
    // A page with no node has nothing to write and counts as success.
    if (!node)
        return true;
    const bool ok = UpdateData(true);
    // pagesValid is shared across pages. Once one page fails, every save refuses until it is set
    // back to true.
    if (!ok)
        ctx.app.pagesValid = false;
    if (!ctx.app.pagesValid)
        return false;
    // Runs after all controls are read and before anything is written.
    DeriveValues();
    for (int id : WriteOrder()) {
        const PageControl *c = Descriptor(id);
        // Ids in WriteOrder without a bound descriptor are skipped.
        if (!c || !c->get || !c->set)
            continue;
        const PageValue &member = members[id];
        if (std::holds_alternative<std::monostate>(member))
            continue;
        // Writing only real differences keeps the document unmodified when nothing changed.
        if (member != c->get(*node)) {
            ctx.doc.SetModifiedFlag(true);
            c->set(*node, member);
        }
    }
    return true;
}

void ZelView::LoadFromNode()
{
    if (!node)
        return;
    for (const PageControl &c : controls) {
        // Controls without get keep whatever member they had.
        if (c.get)
            members[c.id] = c.get(*node);
    }
    UpdateData(false);
    // The rules run on freshly loaded members, so enabled states match the node.
    ApplyRules();
}

void ZelView::OnInitialUpdate()
{
    // This first fill, from whatever the members hold, creates the reference properties. Then the
    // node is loaded.
    UpdateData(false);
    initialized = true;
    LoadFromNode();
}

void ZelView::OnUpdate(int hint)
{
    if (hint == HINT_COMMIT)
        lastSaveFailed = !SaveToNode();
    else if (hint == HINT_REFRESH)
        LoadFromNode();
}

void ZelView::OnActivateView(bool activate)
{
    if (activate) {
        // A page that refused its values keeps them in its controls for correction.
        if (initialized && !lastSaveFailed)
            LoadFromNode();
        // Shows the page's own help as the page opens.
        ctx.help.ShowHelpForId(pageId, nullptr, true);
    } else if (initialized) {
        // The flag is reset so that this page's own save alone decides whether leaving succeeds.
        ctx.app.pagesValid = true;
        lastSaveFailed = !SaveToNode();
    }
}

// --- clipboard commands ----------------------------------------------------------------------

bool ZelView::HandlesCommand(int id)
{
    return id == ID_EDIT_COPY || id == ID_EDIT_CUT || id == ID_EDIT_PASTE || id == ID_EDIT_UNDO;
}

bool ZelView::IsCommandEnabled(int id) const
{
    QWidget *focus = QApplication::focusWidget();
    // Commands act only on an edit box that has focus inside this page.
    if (!focus || !isAncestorOf(focus) || !IsEditBox(focus))
        return false;
    QLineEdit *line = FocusedLineEdit(focus);
    auto *plain = qobject_cast<QPlainTextEdit *>(focus);
    switch (id) {
    case ID_EDIT_COPY:
    case ID_EDIT_CUT:
        // If the focus is not a line edit, IsEditBox guarantees it is a plain-text edit.
        return line ? line->hasSelectedText() : plain->textCursor().hasSelection();
    case ID_EDIT_PASTE: {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        // Any text on the clipboard enables paste, whatever else it holds.
        return data && data->hasText();
    }
    case ID_EDIT_UNDO:
        return line ? line->isUndoAvailable() : plain->document()->isUndoAvailable();
    default:
        return false;
    }
}

void ZelView::OnCommand(int id)
{
    // The check repeats here, so the focused widget below is known to be an edit box of this page.
    if (!IsCommandEnabled(id))
        return;
    QWidget *focus = QApplication::focusWidget();
    QLineEdit *line = FocusedLineEdit(focus);
    auto *plain = qobject_cast<QPlainTextEdit *>(focus);
    switch (id) {
    case ID_EDIT_COPY:
        line ? line->copy() : plain->copy();
        break;
    case ID_EDIT_CUT:
        line ? line->cut() : plain->cut();
        break;
    case ID_EDIT_PASTE:
        line ? line->paste() : plain->paste();
        break;
    case ID_EDIT_UNDO:
        line ? line->undo() : plain->undo();
        break;
    default:
        break;
    }
}

// --- tooltips and help -----------------------------------------------------------------------

bool ZelView::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ToolTip) {
        bool ok = false;
        // Widgets are named by their numeric id. A radio group's box is named "radio<id>", fails
        // to parse, and gets no help.
        const int id = w->objectName().toInt(&ok);
        const PageControl *c = ok ? Descriptor(id) : nullptr;
        // A descriptor's helpId of 0 or more replaces the id. A widget without a descriptor of its
        // own, such as a radio button, asks under its own id.
        const int helpId = c && c->helpId >= 0 ? c->helpId : (ok ? id : 0);
        std::string tip;
        if (helpId != 0 && ctx.help.ShowHelpForId(helpId, &tip, true) && !tip.empty()) {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), ToQString(tip), w);
        } else {
            ctx.help.Output().SetStatusText({});
            QToolTip::hideText();
        }
        // The tooltip event is consumed, so Qt's own tooltip never shows. Without a tip, the
        // status text is cleared instead.
        return true;
    }
    if (event->type() == QEvent::Leave)
        ctx.help.ShowIdleText();
    return QWidget::eventFilter(watched, event);
}

} // namespace tickora
