#pragma once
// PropertyPage: the base of every property page: the page protocol on top of the page engine
// (pages/pageengine.h says how to declare a page and how to add a control kind).
//
// The protocol:
// - LoadFromNode: node fields -> members -> controls, then ApplyRules();
// - SaveToNode: controls -> members with validation (a bad value shows the range message once
//   and puts the focus on the control; the pass is refused), then DeriveValues() (labels and
//   values computed from several fields), then each member that differs from its node field is
//   written, marking the document modified, in WriteOrder() (default: the order of Add); each
//   value written is one step of the project's edit history, named by the control's help title;
// - document hints 1000/1001, activation, tooltips and status text from help strings, F1, and
//   the Copy/Cut/Paste/Undo/Redo commands for the focused edit box;
// - for the live preview and the Edit menu: the change the controls hold that the node has not
//   taken yet (PendingChange), and the node given those values for a moment (TryShownValues).
// Pages that need a value outside a node field keep it as a member with no getter/setter.

#include "content/document.h"
#include "workspace/pagecontext.h"
#include "workspace/pages/pageengine.h"

#include <vector>

namespace tickora {

class Node;

class PropertyPage : public PageEngine, public DocumentView
{
    Q_OBJECT
public:
    PropertyPage(const PageContext &context, int pageId, QWidget *parent = nullptr);
    ~PropertyPage() override;

    int PageId() const { return pageId; }
    Node *GetNode() const { return node; }
    bool Initialized() const { return initialized; }

    // The page protocol.
    virtual bool SaveToNode();
    virtual void LoadFromNode();
    // First display: fill lists, then LoadFromNode.
    virtual void OnInitialUpdate();
    void OnUpdate(int hint) override;
    // The frame's active view changed to or from this page.
    void OnActivateView(bool activate);

    // A change the controls show that the node has not taken, as the step it would be
    // ("Change Project Width"); empty while they show the node's values or values they refuse.
    std::string PendingChange() const;
    // The node takes the values the controls show, as far as they are valid: no step, no mark,
    // no derived label. The live preview builds its page so and then restores the node.
    void TryShownValues();
    // The name of the step that writes control `id`'s value.
    static std::string StepName(int id);

    // Clipboard commands of the focused edit box (Copy, Cut, Paste, Undo, Redo).
    static bool HandlesCommand(int id);
    bool IsCommandEnabled(int id) const;
    void OnCommand(int id);

protected:
    virtual void ApplyRules() {}
    virtual void DeriveValues() {}
    virtual std::vector<int> WriteOrder() const;
    // What the node would take of the values the controls show: a page whose write-back keeps
    // some values as they are, or refuses one the engine passes, says so here.
    virtual void AdjustShownValues(std::map<int, PageValue> & /*values*/) const {}
    // The focus coming back after a refusal must not reload the page over the value to be
    // corrected.
    void OnRefused() override { lastSaveFailed = true; }

    Node *node = nullptr;

private:
    bool Commit();

    int pageId;
    bool initialized = false;
    bool lastSaveFailed = false;
    bool committing = false;
};

} // namespace tickora
