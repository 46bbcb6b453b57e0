// Generation operations of the framework document: the walk over the tree, the image and audio
// lists with their look-up indexes, and the parameter writers. The headline applet's page and
// parameter block are the product document's (core/doc_generation.cpp).
#include "core/zeldoc.h"

#include "core/app.h"
#include "core/paramemitter.h"
#include "core/platform.h"
#include "publish/pathutils.h"

namespace tickora {

namespace {

// Whether the index still describes the list: same size, and the entries at both ends where
// the index says they are. Checked in constant time, so a list emptied or refilled directly
// (rather than through ClearResourceLists) is noticed without scanning it on every call.
bool InSync(const std::vector<std::string> &list,
            const std::unordered_map<std::string, int> &index)
{
    if (index.size() != list.size())
        return false;
    if (list.empty())
        return true;
    const auto front = index.find(list.front());
    const auto back = index.find(list.back());
    return front != index.end() && front->second == 0 && back != index.end()
        && back->second == static_cast<int>(list.size()) - 1;
}

// Position of `name` in `list`, appending it when new.
int AddUnique(std::vector<std::string> &list, std::unordered_map<std::string, int> &index,
              const std::string &name)
{
    auto it = index.find(name);
    const bool hit = it != index.end() && it->second >= 0
        && static_cast<std::size_t>(it->second) < list.size() && list[it->second] == name;
    if (!(hit || it == index.end()) || !InSync(list, index)) {
        index.clear();
        for (std::size_t i = 0; i < list.size(); ++i)
            index.emplace(list[i], static_cast<int>(i));   // the first of any duplicates wins
        it = index.find(name);
    }
    if (it != index.end())
        return it->second;
    const int position = static_cast<int>(list.size());
    list.push_back(name);
    index.emplace(name, position);
    return position;
}

void AppendResolved(std::vector<std::string> &out, const std::vector<std::string> &names,
                    const std::string &folder)
{
    for (const std::string &name : names) {
        if (ClassifyPath(name) == 2)
            continue;
        out.push_back(AbsolutePath(name, folder));
    }
}

} // namespace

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

int ZelDoc::AddImage(const std::string &name)
{
    return AddUnique(imageList, imageIndex, name);
}

int ZelDoc::AddAudio(const std::string &name)
{
    return AddUnique(audioList, audioIndex, name);
}

void ZelDoc::ClearResourceLists()
{
    imageList.clear();
    audioList.clear();
    imageIndex.clear();
    audioIndex.clear();
}

void ZelDoc::GetResourceList(std::vector<std::string> &list)
{
    // Relative names are taken from the project file's folder; resolving against it directly
    // gives the same paths as making it the current folder, without changing process state
    // that other parts of the program rely on.
    const std::string folder = PathName().empty() ? std::string() : FolderOf(PathName());
    const std::string programFolder = GetProgramFolder();
    const auto *product = dynamic_cast<const tickora::App *>(&App());
    const std::string applet = product ? product->appletName : std::string("Tickora");
    list.push_back(programFolder + applet + ".class");
    list.push_back(programFolder + applet + ".jar");
    list.push_back(programFolder + applet + ".cab");
    list.push_back(programFolder + "ZeltaJfc3.class");
    AppendResolved(list, imageList, folder);
    AppendResolved(list, audioList, folder);
}

bool ZelDoc::CopyPreviewFiles(const std::string &) { return false; }

std::string ZelDoc::WriteStringParam(int mode, const std::string &name, const std::string &value,
                                     const std::string &defaultValue, bool escape)
{
    return tickora::WriteStringParam(mode, name, value, defaultValue, escape);
}

std::string ZelDoc::WriteLongParam(int mode, const std::string &name, long value,
                                   long defaultValue)
{
    return tickora::WriteLongParam(mode, name, value, defaultValue);
}

std::string ZelDoc::WriteIntParam(int mode, const std::string &name, int value, int defaultValue)
{
    return tickora::WriteIntParam(mode, name, value, defaultValue);
}

std::string ZelDoc::WriteColorParam(int mode, const std::string &name, std::uint32_t value,
                                    std::uint32_t defaultValue)
{
    return tickora::WriteColorParam(mode, name, value, defaultValue);
}

// The framework document knows no applet: it has no parameters and no page of its own.
std::string ZelDoc::BuildParameters(int, const std::string &) { return {}; }
std::string ZelDoc::WritePage(int) { return {}; }
bool ZelDoc::SaveHtml(std::string &, bool, bool) { return false; }
bool ZelDoc::SaveInputFile(std::string &, bool) { return false; }
void ZelDoc::CopySegmentToClipboard() {}
void ZelDoc::PreviewPage() {}

void ZelDoc::ShowResourcesDialog(const std::string &pageText)
{
    GetPlatform().ShowResourcesDialog(*this, pageText);
}

} // namespace tickora
