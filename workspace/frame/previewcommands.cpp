#include "workspace/frame/previewcommands.h"

#include "content/application.h"
#include "content/document.h"
#include "workspace/browser/infopane.h"
#include "workspace/dialogs/publishdialog.h"
#include "workspace/frame/livepreview.h"
#include "workspace/help/helpoutput.h"
#include "workspace/help/helpsystem.h"

namespace tickora {

PreviewCommands::PreviewCommands(Application &app, Document &doc, InfoPane &info, HelpSystem &help,
                                 HelpOutput &output, QWidget &window)
    : app(app),
      doc(doc),
      info(info),
      help(help),
      output(output),
      window(window),
      live(std::make_unique<LivePreview>(app, doc, info))
{
}

PreviewCommands::~PreviewCommands() = default;

void PreviewCommands::PreviewInternally()
{
    // A page refusing its value stops the preview before anything is written.
    if (!app.CommitPages())
        return;
    if (info.isHidden() && info.browserAvailable)
        output.ShowInfo();
    doc.PreviewPage();
    // The commit above may have asked for a live reload; the page was just written anyway.
    live->Cancel();
}

void PreviewCommands::PreviewExternally()
{
    doc.ExternalPreview();
    live->Cancel();
}

void PreviewCommands::Publish()
{
    PublishDialog dialog(app, doc, help, &window);
    dialog.exec();
}

void PreviewCommands::StopPreview()
{
    live->Cancel();
    if (PreviewShown())
        help.HelpIndex();
}

bool PreviewCommands::PreviewShown() const
{
    return live->Active();
}

} // namespace tickora
