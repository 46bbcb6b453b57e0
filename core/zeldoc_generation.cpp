// Generation operations of the framework document: the walk over the tree and the file lists.
// (Page, parameter and file writers are filled in by the generation work.)
#include "core/zeldoc.h"

namespace tickora {

std::string ZelDoc::CollectScript(const std::string &inherited, TreeItem *item, bool tokenize)
{
    ZelObject *node = item->Node();
    std::string childrenText;
    for (TreeItem *child = item->FirstChild(); child; child = child->NextSibling()) {
        const std::string contribution = node->GetChildScript(child->Node(), tokenize);
        childrenText += CollectScript(contribution, child, tokenize);
    }
    return node->GetScript(childrenText, inherited, tokenize);
}

void ZelDoc::GetResourceList(std::vector<std::string> &) {}
bool ZelDoc::CopyPreviewFiles(const std::string &) { return false; }
std::string ZelDoc::WriteStringParam(int, const std::string &, const std::string &,
                                     const std::string &, bool) { return {}; }
std::string ZelDoc::WriteLongParam(int, const std::string &, long, long) { return {}; }
std::string ZelDoc::WriteIntParam(int, const std::string &, int, int) { return {}; }
std::string ZelDoc::WriteColorParam(int, const std::string &, std::uint32_t, std::uint32_t) { return {}; }
std::string ZelDoc::BuildParameters(int, const std::string &) { return {}; }
std::string ZelDoc::WritePage(int) { return {}; }
bool ZelDoc::SaveHtml(std::string &, bool, bool) { return false; }
bool ZelDoc::SaveInputFile(std::string &, bool) { return false; }
void ZelDoc::CopySegmentToClipboard() {}
void ZelDoc::PreviewPage() {}
void ZelDoc::ShowResourcesDialog(const std::string &) {}
int ZelDoc::AddImage(const std::string &) { return -1; }
int ZelDoc::AddAudio(const std::string &) { return -1; }

} // namespace tickora
