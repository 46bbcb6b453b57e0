#include "workspace/pages/headline/viewheadline.h"

#include "content/objectheadline.h"
#include "core/platform.h"
#include "publish/pathutils.h"
#include "workspace/pages/headline/dynamicmenu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>

namespace tickora {

namespace {
enum : int {
    kType = 2201,
    kText = 2202,
    kLeft = 2203,
    kCenter = 2204,
    kRight = 2205,
    kBlock = 2206,
    kDynamic = 2207,
    kColor = 2208,
    kImage = 2209,
    kSelectImage = 2210,
    kTextLabel = 2211,
    kImageLabel = 2212,
    kJustify = 2213,
    kColorLabel = 2214,
    kAlignLabel = 2215,
};
constexpr long long kAlignCenter = 1, kAlignJustify = 3;
} // namespace

ViewHeadline::ViewHeadline(const PageContext &context, QWidget *parent)
    : ZelView(context, 2200, parent)
{
    Add(PageControl{kType, ControlKind::DropList}
            .Items({"Text", "Image", "Line"})
            .Bind(Field(&ObjectHeadline::type))
            .OnChange([this] { OnTypeChanged(); }));
    Add(PageControl{kBlock, ControlKind::Check, "&Block"}.Bind(Field(&ObjectHeadline::block)));
    Add({kColorLabel, ControlKind::Label, "&Color:"});
    Add(PageControl{kColor, ControlKind::Color}.Bind(Field(&ObjectHeadline::color)));
    Add({kAlignLabel, ControlKind::Label, "Alignment:"});
    Add(PageControl{kLeft, ControlKind::Radio}
            .Radios({kLeft, kCenter, kRight, kJustify}, {"Left", "Center", "Right", "Justify"})
            .PushLike()
            .Bind(Field(&ObjectHeadline::alignment)));
    Add({kTextLabel, ControlKind::Label, "&Text:"});
    Add(PageControl{kText, ControlKind::MultiLineEdit}.Bind(Field(&ObjectHeadline::text)));
    Add({kDynamic, ControlKind::MenuButton, "&Dynamic"});
    Add({kImageLabel, ControlKind::Label, "&Image:"});
    Add(PageControl{kImage, ControlKind::Edit}.Bind(Field(&ObjectHeadline::image)));
    Add(PageControl{kSelectImage, ControlKind::Button, "..."}.OnClick([this] { OnSelectImage(); }));
    Build();

    // A compact arrangement: the pane is low, and the text box should get what height there is.
    const auto place = [this](QWidget *w, int row, int column, int rowSpan, int columnSpan) {
        grid->removeWidget(w);
        grid->addWidget(w, row, column, rowSpan, columnSpan);
    };
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowStretch(r, 0);
    // The type box is as wide as its widest type whatever type it shows, so Block beside it
    // stays where it is when the type changes.
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    for (int id : {kType, kBlock}) {
        grid->removeWidget(Control(id));
        top->addWidget(Control(id));
    }
    top->addStretch(1);
    Control(kType)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addLayout(top, 0, 0, 1, 5);
    place(Control(kColorLabel), 1, 0, 1, 1);
    place(Control(kColor), 1, 1, 1, 1);
    place(Control(kAlignLabel), 1, 2, 1, 1);
    place(RadioBox(kLeft), 1, 3, 1, 1);
    place(Control(kTextLabel), 2, 0, 1, 1);
    grid->setAlignment(Control(kTextLabel), Qt::AlignLeft | Qt::AlignTop);
    place(Control(kText), 2, 1, 2, 4);
    place(Control(kDynamic), 3, 0, 1, 1);
    // The image controls take the text's place by having a row of their own: only one of the
    // two rows is ever shown, and a hidden row takes no room. Hidden controls sharing the text's
    // cells would instead take away the gap above the text box.
    place(Control(kImageLabel), 4, 0, 1, 1);
    place(Control(kImage), 4, 1, 1, 3);
    place(Control(kSelectImage), 4, 4, 1, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(3, 1);
    Control(kDynamic)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The colour keeps its place while an image hides it, and the first column is as wide as
    // its widest control of any type: the alignment buttons and the fields never move sideways.
    for (int id : {kColorLabel, kColor}) {
        QSizePolicy policy = Control(id)->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        Control(id)->setSizePolicy(policy);
    }
    int labelsWidth = 0;
    for (int id : {kColorLabel, kTextLabel, kImageLabel, kDynamic}) {
        Control(id)->ensurePolished();
        labelsWidth = std::max(labelsWidth, Control(id)->sizeHint().width());
    }
    grid->setColumnMinimumWidth(0, labelsWidth);
    Control(kText)->setMinimumHeight(40);

    const char *icons[] = {":/icons/alignleft.svg", ":/icons/aligncenter.svg",
                           ":/icons/alignright.svg", ":/icons/alignjustify.svg"};
    const int ids[] = {kLeft, kCenter, kRight, kJustify};
    for (int i = 0; i < 4; ++i) {
        if (auto *b = qobject_cast<QToolButton *>(Control(ids[i]))) {
            b->setIcon(QIcon(QString::fromLatin1(icons[i])));
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
    auto *text = static_cast<QPlainTextEdit *>(Control(kText));
    static_cast<QToolButton *>(Control(kDynamic))->setMenu(CreateDynamicMenu(this, text));
}

std::vector<int> ViewHeadline::WriteOrder() const
{
    return {kLeft, kColor, kBlock, kImage, kType, kText};
}

void ViewHeadline::OnTypeChanged()
{
    UpdateData(true);
    ApplyRules();
}

void ViewHeadline::ApplyRules()
{
    const long long type = Value<long long>(kType);
    const bool text = type == ObjectHeadline::TypeText;
    const bool image = type == ObjectHeadline::TypeImage;
    const bool line = type == ObjectHeadline::TypeLine;
    for (int id : {kTextLabel, kText, kDynamic})
        SetShown(id, text);
    for (int id : {kImageLabel, kImage, kSelectImage})
        SetShown(id, image);
    for (int id : {kAlignLabel, kLeft, kCenter, kRight})
        SetShown(id, !line);
    SetShown(kJustify, text);
    for (int id : {kColorLabel, kColor})
        SetShown(id, !image);
    // The free height goes to the text box, or below the image row so it stays in place.
    grid->setRowStretch(3, text ? 1 : 0);
    grid->setRowStretch(5, text ? 0 : 1);
    if (!text && Value<long long>(kLeft) == kAlignJustify) {
        Member(kLeft) = kAlignCenter;
        UpdateData(false);
    }
}

void ViewHeadline::DeriveValues()
{
    auto &headline = static_cast<ObjectHeadline &>(*node);
    switch (Value<long long>(kType)) {
    case ObjectHeadline::TypeText:
        headline.name = ObjectHeadline::TextLabel(Value<std::string>(kText));
        break;
    case ObjectHeadline::TypeImage:
        headline.name = "Image: " + CompactPath(Value<std::string>(kImage), 30);
        break;
    default:
        headline.name = "Line";
        break;
    }
}

void ViewHeadline::OnSelectImage()
{
    UpdateData(true);
    std::string path = ResolveInProgramFolder(Value<std::string>(kImage));
    FileDialogRequest request;
    request.filter = "Image Files (*.jpg,*.gif)|*.jpg;*.jpeg;*.gif|All Files (*.*)|*.*||";
    if (!ctx.platform.OpenFileDialog(path, request))
        return;
    Member(kImage) = path;
    UpdateData(false);
}

} // namespace tickora
