#include "workspace/pages/headline/headlinepage.h"

#include "content/feedheadlines.h"
#include "content/objectheadline.h"
#include "core/pathutils.h"
#include "core/platform.h"
#include "resources/ids/headlinepageids.h"
#include "workspace/pages/headline/dynamicmenu.h"

#include <QGridLayout>
#include <QIcon>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>

namespace tickora {

namespace {
constexpr long long kAlignCenter = 1, kAlignJustify = 3;
} // namespace

// A compact arrangement: the pane is low, and the text box gets what height there is. The
// type box and Block share the first row, the colour and the alignment the second; the image
// controls take the text's place by having a row of their own: only one of the two rows is
// ever shown, and a hidden row takes no room (hidden controls sharing the text's cells would
// instead take away the gap above the text box).
HeadlinePage::HeadlinePage(const PageContext &context, QWidget *parent)
    : PropertyPage(context, kHeadlinePage, parent)
{
    Add(PageControl{kHeadlineType, ControlKind::DropList}
            .Items({"Text", "Image", "Line"})
            .Bind(Field(&ObjectHeadline::type))
            .OnChange([this] { OnTypeChanged(); })
            .InLine(0, 0, 5));
    Add(PageControl{kHeadlineBlock, ControlKind::Check, "&Block"}
            .Bind(Field(&ObjectHeadline::block))
            .InLine(0, 0, 5));
    Add(PageControl{kHeadlineColorLabel, ControlKind::Label, "&Color:"}.At(1, 0));
    Add(PageControl{kHeadlineColor, ControlKind::Color}
            .Bind(Field(&ObjectHeadline::color))
            .At(1, 1));
    Add(PageControl{kHeadlineAlignLabel, ControlKind::Label, "Alignment:"}.At(1, 2));
    Add(PageControl{kHeadlineAlignLeft, ControlKind::Radio}
            .Radios(
                {kHeadlineAlignLeft, kHeadlineAlignCenter, kHeadlineAlignRight, kHeadlineJustify},
                {"Left", "Center", "Right", "Justify"})
            .PushLike()
            .Bind(Field(&ObjectHeadline::alignment))
            .At(1, 3));
    Add(PageControl{kHeadlineTextLabel, ControlKind::Label, "&Text:"}.At(2, 0));
    Add(PageControl{kHeadlineText, ControlKind::MultiLineEdit}
            .Bind(Field(&ObjectHeadline::text))
            .At(2, 1, 2, 4));
    Add(PageControl{kHeadlineDynamic, ControlKind::MenuButton, "&Dynamic"}.At(3, 0));
    Add(PageControl{kHeadlineImageLabel, ControlKind::Label, "&Image:"}.At(4, 0));
    Add(PageControl{kHeadlineImage, ControlKind::Edit}
            .Bind(Field(&ObjectHeadline::image))
            .At(4, 1, 1, 3));
    Add(PageControl{kHeadlineSelectImage, ControlKind::Button, "..."}
            .OnClick([this] { OnSelectImage(); })
            .At(4, 4));
    StretchRow(3);
    StretchColumn(3);
    Build();

    // The type box is as wide as its widest type whatever type it shows, so Block beside it
    // stays where it is when the type changes.
    Control(kHeadlineType)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Control(kHeadlineDynamic)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The colour keeps its place while an image hides it, and the first column is as wide as
    // its widest control of any type: the alignment buttons and the fields never move sideways.
    for (int id : {kHeadlineColorLabel, kHeadlineColor}) {
        QSizePolicy policy = Control(id)->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        Control(id)->setSizePolicy(policy);
    }
    int labelsWidth = 0;
    for (int id :
         {kHeadlineColorLabel, kHeadlineTextLabel, kHeadlineImageLabel, kHeadlineDynamic}) {
        Control(id)->ensurePolished();
        labelsWidth = std::max(labelsWidth, Control(id)->sizeHint().width());
    }
    grid->setColumnMinimumWidth(0, labelsWidth);
    Control(kHeadlineText)->setMinimumHeight(40);

    const char *icons[] = {":/icons/alignleft.svg", ":/icons/aligncenter.svg",
                           ":/icons/alignright.svg", ":/icons/alignjustify.svg"};
    const int ids[] = {kHeadlineAlignLeft, kHeadlineAlignCenter, kHeadlineAlignRight,
                       kHeadlineJustify};
    for (int i = 0; i < 4; ++i) {
        if (auto *b = qobject_cast<QToolButton *>(Control(ids[i]))) {
            b->setIcon(QIcon(QString::fromLatin1(icons[i])));
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
    auto *text = static_cast<QPlainTextEdit *>(Control(kHeadlineText));
    static_cast<QToolButton *>(Control(kHeadlineDynamic))->setMenu(CreateDynamicMenu(this, text));
}

std::vector<int> HeadlinePage::WriteOrder() const
{
    return {kHeadlineAlignLeft, kHeadlineColor, kHeadlineBlock,
            kHeadlineImage,     kHeadlineType,  kHeadlineText};
}

void HeadlinePage::OnTypeChanged()
{
    if (!UpdateData(true))
        TakeChoice(kHeadlineType);
    ApplyRules();
    // The outline names the headline by its type at once; the node takes the name (and the
    // type) when the page writes back.
    if (TreeItem *item = ctx.doc.ItemOf(node))
        ctx.doc.Tree().SetLabel(item, Label());
}

std::string HeadlinePage::Label() const
{
    switch (Value<long long>(kHeadlineType)) {
    case ObjectHeadline::TypeText:
        return ObjectHeadline::TextLabel(Value<std::string>(kHeadlineText));
    case ObjectHeadline::TypeImage:
        return "Image: " + CompactPath(Value<std::string>(kHeadlineImage), 30);
    default:
        return "Line";
    }
}

void HeadlinePage::ApplyRules()
{
    const long long type = Value<long long>(kHeadlineType);
    const bool text = type == ObjectHeadline::TypeText;
    const bool image = type == ObjectHeadline::TypeImage;
    const bool line = type == ObjectHeadline::TypeLine;
    for (int id : {kHeadlineTextLabel, kHeadlineText, kHeadlineDynamic})
        SetShown(id, text);
    for (int id : {kHeadlineImageLabel, kHeadlineImage, kHeadlineSelectImage})
        SetShown(id, image);
    for (int id :
         {kHeadlineAlignLabel, kHeadlineAlignLeft, kHeadlineAlignCenter, kHeadlineAlignRight})
        SetShown(id, !line);
    SetShown(kHeadlineJustify, text);
    for (int id : {kHeadlineColorLabel, kHeadlineColor})
        SetShown(id, !image);
    // The free height goes to the text box, or below the image row so it stays in place.
    grid->setRowStretch(3, text ? 1 : 0);
    grid->setRowStretch(5, text ? 0 : 1);
    if (!text && Value<long long>(kHeadlineAlignLeft) == kAlignJustify) {
        Member(kHeadlineAlignLeft) = kAlignCenter;
        UpdateData(false);
    }
}

void HeadlinePage::DeriveValues()
{
    auto &headline = static_cast<ObjectHeadline &>(*node);
    // A headline from a feed keeps its label, which marks it for the next import to replace,
    // until its text is edited: then it is the user's own.
    if (Value<long long>(kHeadlineType) == ObjectHeadline::TypeText
        && FeedHeadlines::IsFromFeed(headline)
        && Value<std::string>(kHeadlineText) == headline.text)
        return;
    headline.name = Label();
}

void HeadlinePage::OnSelectImage()
{
    UpdateData(true);
    std::string path = ResolveInProgramFolder(Value<std::string>(kHeadlineImage));
    FileDialogRequest request;
    request.filter = "Image Files (*.jpg,*.gif)|*.jpg;*.jpeg;*.gif|All Files (*.*)|*.*||";
    if (!ctx.platform.OpenFileDialog(path, request))
        return;
    Member(kHeadlineImage) = path;
    UpdateData(false);
}

} // namespace tickora
