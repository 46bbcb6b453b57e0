#pragma once
// PropertyPage: the base of every property page: the page protocol on top of the page engine
// (pages/pageengine.h says how to declare a page and how to add a control kind).
//
// The protocol:
// - LoadFromNode: node fields -> members -> controls, then ApplyRules();
// - SaveToNode: controls -> members with validation (a bad value shows the range message once
//   and puts the focus on the control; the pass is refused), then DeriveValues() (labels and
//   values computed from several fields), then each member that differs from its node field is
//   written, marking the document modified, in WriteOrder() (default: the order of Add);
// - document hints 1000/1001, activation, tooltips and status text from help strings, F1, and
//   the Copy/Cut/Paste/Undo commands for the focused edit box.
// Pages that need a value outside a node field keep it as a member with no getter/setter.

#include "core/document.h"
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

    // Clipboard commands of the focused edit box (Copy, Cut, Paste, Undo).
    static bool HandlesCommand(int id);
    bool IsCommandEnabled(int id) const;
    void OnCommand(int id);

protected:
    virtual void ApplyRules() {}
    virtual void DeriveValues() {}
    virtual std::vector<int> WriteOrder() const;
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
