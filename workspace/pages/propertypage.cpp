#include "workspace/pages/propertypage.h"

#include "content/application.h"
#include "core/node.h"
#include "resources/ids/commandids.h"
#include "resources/stringtable.h"
#include "workspace/help/helpsystem.h"
#include "workspace/resources.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace tickora {

namespace {

// The edit box that holds the focus: a number box and a combo box's edit field keep the focus
// on themselves, but their text is an edit box's like any other. A date control is none.
QLineEdit *FocusedLineEdit(QWidget *w)
{
    if (auto *line = qobject_cast<QLineEdit *>(w))
        return line;
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->lineEdit();
    if (qobject_cast<QSpinBox *>(w))
        return w->findChild<QLineEdit *>();
    return nullptr;
}

bool IsEditBox(QWidget *w)
{
    return FocusedLineEdit(w) || qobject_cast<QPlainTextEdit *>(w);
}

} // namespace

PropertyPage::PropertyPage(const PageContext &context, int pageId, QWidget *parent)
    : PageEngine(context, parent), pageId(pageId)
{
    InitWorkspaceResources();
    node = ctx.app.currentNode;
    ctx.doc.AddView(this);
}

PropertyPage::~PropertyPage()
{
    ctx.doc.RemoveView(this);
}

std::vector<int> PropertyPage::WriteOrder() const
{
    std::vector<int> order;
    for (const ControlSlot &slot : Controls()) {
        if (slot.control.get && slot.control.set)
            order.push_back(slot.control.id);
    }
    return order;
}

// --- page protocol ---------------------------------------------------------------------------

bool PropertyPage::SaveToNode()
{
    if (!node || ctx.doc.Replaying())
        return true;
    const bool ok = UpdateData(true);
    if (!ok)
        ctx.app.pagesValid = false;
    if (!ctx.app.pagesValid)
        return false;
    // Each value written is a step of its own; the node's bytes before the first one are taken
    // before the derived values (a headline's label) change them.
    TreeItem *item = ctx.doc.Recording() ? ctx.doc.ItemOf(node) : nullptr;
    std::vector<std::uint8_t> before;
    ItemPath selection;
    if (item) {
        before = ctx.doc.NodeBytes(*node);
        selection = PathOf(ctx.doc.Tree().Selected());
    }
    DeriveValues();
    bool wrote = false;
    for (int id : WriteOrder()) {
        const PageControl *c = Descriptor(id);
        if (!c || !c->get || !c->set)
            continue;
        const PageValue &member = Member(id);
        if (std::holds_alternative<std::monostate>(member))
            continue;
        if (member != c->get(*node)) {
            wrote = true;
            ctx.doc.SetModifiedFlag(true);
            c->set(*node, member);
            if (item) {
                std::vector<std::uint8_t> after = ctx.doc.NodeBytes(*node);
                ctx.doc.Record(ReplacementEdit(StepName(id), item, std::move(before), after, false),
                               selection);
                before = std::move(after);
            }
        }
    }
    // What was typed is a step of the project's history now, no longer the edit boxes' own to
    // undo: filled again, they start their histories afresh.
    if (wrote) {
        Filling filling(*this);
        UpdateData(false);
    }
    return true;
}

std::string PropertyPage::StepName(int id)
{
    const HelpString help = LoadHelpString(id);
    return help.title.empty() ? std::string("Change Value") : "Change " + help.title;
}

std::string PropertyPage::PendingChange() const
{
    if (!node || !initialized)
        return {};
    std::map<int, PageValue> shown = ShownValues();
    AdjustShownValues(shown);
    for (int id : WriteOrder()) {
        const PageControl *c = Descriptor(id);
        auto it = shown.find(id);
        if (!c || !c->get || it == shown.end()
            || std::holds_alternative<std::monostate>(it->second))
            continue;
        if (it->second != c->get(*node))
            return StepName(id);
    }
    return {};
}

void PropertyPage::TryShownValues()
{
    if (!node || !initialized)
        return;
    std::map<int, PageValue> shown = ShownValues();
    AdjustShownValues(shown);
    for (int id : WriteOrder()) {
        const PageControl *c = Descriptor(id);
        auto it = shown.find(id);
        if (!c || !c->get || !c->set || it == shown.end()
            || std::holds_alternative<std::monostate>(it->second))
            continue;
        if (it->second != c->get(*node))
            c->set(*node, it->second);
    }
}

void PropertyPage::LoadFromNode()
{
    if (!node)
        return;
    for (const ControlSlot &slot : Controls()) {
        if (slot.control.get)
            Member(slot.control.id) = slot.control.get(*node);
    }
    Filling filling(*this);
    UpdateData(false);
    ApplyRules();
}

void PropertyPage::OnInitialUpdate()
{
    Filling filling(*this);
    UpdateData(false);
    initialized = true;
    LoadFromNode();
}

bool PropertyPage::Commit()
{
    // A refusal's message box runs a nested event loop, in which the same page may be asked
    // again (its deactivation by the click that led to the commit): that would be a second
    // message for the same value. The pass in progress answers for both.
    committing = true;
    lastSaveFailed = !SaveToNode();
    committing = false;
    return !lastSaveFailed;
}

void PropertyPage::OnUpdate(int hint)
{
    if (hint == HINT_COMMIT) {
        if (committing)
            ctx.app.pagesValid = false;
        else
            Commit();
    } else if (hint == HINT_REFRESH) {
        LoadFromNode();
    }
}

void PropertyPage::OnActivateView(bool activate)
{
    if (activate) {
        // A page that refused its values keeps them in its controls for correction.
        if (initialized && !lastSaveFailed && !committing)
            LoadFromNode();
        // A page without a help string of its own changes no help page, but the status line
        // must not go on describing the page that was shown before it.
        if (!ctx.help.ShowHelpForId(pageId, nullptr, true))
            ctx.help.ShowIdleText();
    } else if (initialized && !committing) {
        ctx.app.pagesValid = true;
        Commit();
    }
}

// --- clipboard commands ----------------------------------------------------------------------

bool PropertyPage::HandlesCommand(int id)
{
    return id == ID_EDIT_COPY || id == ID_EDIT_CUT || id == ID_EDIT_PASTE || id == ID_EDIT_UNDO
        || id == ID_EDIT_REDO;
}

bool PropertyPage::IsCommandEnabled(int id) const
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus) || !IsEditBox(focus))
        return false;
    QLineEdit *line = FocusedLineEdit(focus);
    auto *plain = qobject_cast<QPlainTextEdit *>(focus);
    switch (id) {
    case ID_EDIT_COPY:
    case ID_EDIT_CUT:
        return line ? line->hasSelectedText() : plain->textCursor().hasSelection();
    case ID_EDIT_PASTE: {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        return data && data->hasText();
    }
    case ID_EDIT_UNDO:
        return line ? line->isUndoAvailable() : plain->document()->isUndoAvailable();
    case ID_EDIT_REDO:
        return line ? line->isRedoAvailable() : plain->document()->isRedoAvailable();
    default:
        return false;
    }
}

void PropertyPage::OnCommand(int id)
{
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
    case ID_EDIT_REDO:
        line ? line->redo() : plain->redo();
        break;
    default:
        break;
    }
}

} // namespace tickora
