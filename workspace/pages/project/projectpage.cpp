/*
 * Builds the project's main page: identifier, size, highlight, random count and margins. It also
 * keeps the project's outline label in step with the identifier. SaveToNode adds an
 * empty-identifier check after the engine's own checks and before the base write-back, and either
 * failure clears the application's pagesValid flag. DeriveValues renames the node from the
 * identifier and relabels its top-level tree item.
 */
#include "workspace/pages/project/projectpage.h"

#include "content/application.h"
#include "content/document.h"
#include "content/objectproject.h"
#include "core/itemtree.h"
#include "resources/ids/messageids.h"
#include "resources/ids/projectpageids.h"
#include "resources/stringtable.h"

#include <QGridLayout>
#include <QLineEdit>

namespace tickora {

ProjectPage::ProjectPage(const PageContext &context, QWidget *parent)
    : ProjectPageBase(context, kProjectPage, parent)
{
    Add({0, ControlKind::Label, "Project &Identifier:"});
    Add(PageControl{kProjectIdentifier, ControlKind::Edit}.Bind(Field(&ObjectProject::identifier)));
    Add({0, ControlKind::Label, "&Width:"});
    // Width and height accept 2 to 1000, the random count 1 to 1000 and each margin 0 to 100.
    Add(PageControl{kProjectWidth, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::width))
            .Range(2, 1000)
            .Spin());
    Add({0, ControlKind::Label, "Heigh&t:"});
    Add(PageControl{kProjectHeight, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::height))
            .Range(2, 1000)
            .Spin());
    Add(PageControl{kProjectHighlight, ControlKind::Check, "High&light"}
            .Bind(Field(&ObjectProject::highlight))
            .OnChange([this] { RunRules(kProjectHighlight); }));
    Add(PageControl{kProjectHighlightColor, ControlKind::Color}.Bind(
        Field(&ObjectProject::highlightColor)));
    Add(PageControl{kProjectRandom, ControlKind::Check, "&Random"}
            .Bind(Field(&ObjectProject::random))
            .OnChange([this] { RunRules(kProjectRandom); }));
    Add(PageControl{kProjectRandomCount, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::randomCount))
            .Range(1, 1000)
            .Spin());
    Add({0, ControlKind::Label, "Hori&zontal Margin:"});
    Add(PageControl{kProjectHMargin, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::hMargin))
            .Range(0, 100)
            .Spin());
    Add({0, ControlKind::Label, "Verti&cal Margin:"});
    Add(PageControl{kProjectVMargin, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::vMargin))
            .Range(0, 100)
            .Spin());
    Build();

    // The colour well and the count sit beside the check boxes that govern them.
    for (auto [check, dependent] : {std::pair{kProjectHighlight, kProjectHighlightColor},
                                    std::pair{kProjectRandom, kProjectRandomCount}}) {
        // Each check box keeps its row, and its dependent control moves into column 1 of that row,
        // left-aligned.
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(Control(check)), &row, &column, &rowSpan, &columnSpan);
        grid->removeWidget(Control(check));
        grid->removeWidget(Control(dependent));
        grid->addWidget(Control(check), row, 0);
        grid->addWidget(Control(dependent), row, 1, Qt::AlignLeft);
    }
}

bool ProjectPage::SaveToNode()
{
    // With no node bound there is nothing to save, and that counts as success.
    if (!node)
        return true;
    // The identifier is checked once every value has passed the engine's own checks; the
    // engine then reads the same controls again, which cannot fail a second time.
    if (!UpdateData(true)) {
        ctx.app.pagesValid = false;
        return false;
    }
    // Example: an empty identifier fails here, with the no-identifier message on that control, and
    // the base save never runs.
    if (Value<std::string>(kProjectIdentifier).empty()) {
        Fail(kProjectIdentifier, LoadString(kMsgNoIdentifier));
        ctx.app.pagesValid = false;
        return false;
    }
    return ProjectPageBase::SaveToNode();
}

void ProjectPage::ApplyRules()
{
    // The highlight colour is hidden when unchecked. The random count stays visible but disabled.
    SetShown(kProjectHighlightColor, Value<long long>(kProjectHighlight) != 0);
    SetEnabled(kProjectRandomCount, Value<long long>(kProjectRandom) != 0);
}

void ProjectPage::AdjustShownValues(std::map<int, PageValue> &values) const
{
    // An empty identifier is refused at write-back.
    if (auto it = values.find(kProjectIdentifier); it != values.end()
        && std::get_if<std::string>(&it->second) && std::get<std::string>(it->second).empty())
        values.erase(it);
}

void ProjectPage::DeriveValues()
{
    const std::string label = ObjectProject::LabelFor(Value<std::string>(kProjectIdentifier));
    // If the label already matches, nothing is written and the tree is not touched.
    if (node->name == label)
        return;
    node->name = label;
    // The outline shows the new name at once rather than the next time the project is opened.
    ItemTree &tree = ctx.doc.Tree();
    // Only top-level items are searched, and each one whose node is this node gets the new label.
    for (int i = 0; i < tree.TopLevelCount(); ++i) {
        if (TreeItem *item = tree.TopLevelItem(i); item->GetNode() == node)
            tree.SetLabel(item, label);
    }
}

} // namespace tickora
