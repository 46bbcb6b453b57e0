// Generation operations of the framework document: the walk over the tree, the image and audio
// lists with their look-up indexes, and the parameter writers. The headline applet's page and
// parameter block are the product document's (content/doc_generation.cpp).
#include "core/document.h"

#include "core/paramemitter.h"
#include "core/pathutils.h"
#include "core/platform.h"
#include "core/textsink.h"

namespace tickora {

namespace {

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

std::string Document::CollectScript(const std::string &inherited, TreeItem *item, bool tokenize)
{
    Node *node = item->GetNode();
    std::string childrenText;
    for (TreeItem *child = item->FirstChild(); child; child = child->NextSibling()) {
        const std::string contribution = node->GetChildScript(child->GetNode(), tokenize);
        childrenText += CollectScript(contribution, child, tokenize);
    }
    return node->GetScript(childrenText, inherited, tokenize);
}

int Document::AddImage(std::string_view name)
{
    return imageIndex.AddUnique(imageList, name);
}

int Document::AddAudio(const std::string &name)
{
    return audioIndex.AddUnique(audioList, name);
}

void Document::ClearResourceLists()
{
    imageList.clear();
    audioList.clear();
    imageIndex.Clear();
    audioIndex.Clear();
}

// The framework document lists what its nodes name; the product puts its applet's code files
// in front of these.
void Document::GetResourceList(std::vector<std::string> &list)
{
    // Relative names are taken from the project file's folder; resolving against it directly
    // gives the same paths as making it the current folder, without changing process state
    // that other parts of the program rely on.
    const std::string folder = PathName().empty() ? std::string() : FolderOf(PathName());
    AppendResolved(list, imageList, folder);
    AppendResolved(list, audioList, folder);
}

std::vector<std::string> Document::MissingAppletFiles()
{
    return {};
}

std::string Document::WriteStringParam(int mode, const std::string &name, const std::string &value,
                                       const std::string &defaultValue, bool escape)
{
    return tickora::WriteStringParam(mode, name, value, defaultValue, escape);
}

std::string Document::WriteLongParam(int mode, const std::string &name, long value,
                                     long defaultValue)
{
    return tickora::WriteLongParam(mode, name, value, defaultValue);
}

std::string Document::WriteIntParam(int mode, const std::string &name, int value, int defaultValue)
{
    return tickora::WriteIntParam(mode, name, value, defaultValue);
}

std::string Document::WriteColorParam(int mode, const std::string &name, std::uint32_t value,
                                      std::uint32_t defaultValue)
{
    return tickora::WriteColorParam(mode, name, value, defaultValue);
}

std::string Document::BuildParameters(int mode, const std::string &initialScript)
{
    std::string text;
    StringSink sink(text);
    WriteParameters(mode, initialScript, sink);
    return text;
}

std::string Document::WritePage(int form)
{
    std::string text;
    StringSink sink(text);
    WritePage(form, sink);
    return text;
}

// The framework document knows no applet: it has no parameters and no page of its own.
void Document::WriteParameters(int, const std::string &, TextSink &) {}
void Document::WritePage(int, TextSink &) {}
bool Document::SaveHtml(std::string &, bool, bool)
{
    return false;
}
bool Document::SaveInputFile(std::string &, bool)
{
    return false;
}
void Document::CopySegmentToClipboard() {}
void Document::PreviewPage() {}

void Document::ShowResourcesDialog(const std::string &pageText)
{
    GetPlatform().ShowResourcesDialog(*this, pageText);
}

} // namespace tickora
