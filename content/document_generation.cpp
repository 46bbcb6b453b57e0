// What generation takes from the tree: the walk that collects the script, the image and audio
// lists with their look-up indexes, and the resource list a page needs beside it. The page and
// the parameter block themselves are written in document_page.cpp.
#include "content/document.h"

#include "content/application.h"
#include "core/pathutils.h"
#include "core/platform.h"
#include "core/textsink.h"

#include <filesystem>
#include <iterator>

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
    std::string out;
    AppendCollectedScript(out, inherited, item, tokenize);
    return out;
}

void Document::AppendCollectedScript(std::string &out, const std::string &inherited, TreeItem *item,
                                     bool tokenize)
{
    Node *node = item->GetNode();
    std::string childrenText;
    for (TreeItem *child = item->FirstChild(); child; child = child->NextSibling()) {
        const std::string contribution = node->GetChildScript(child->GetNode(), tokenize);
        AppendCollectedScript(childrenText, contribution, child, tokenize);
    }
    node->AppendScript(out, childrenText, inherited, tokenize);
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

std::vector<std::string> Document::AppletCodeFiles() const
{
    const std::string programFolder = GetProgramFolder();
    const std::string &applet = App().appletName;
    return {programFolder + applet + ".class", programFolder + applet + ".jar",
            programFolder + applet + ".cab", programFolder + "ZeltaJfc3.class"};
}

std::vector<std::string> Document::MissingAppletFiles()
{
    std::vector<std::string> missing;
    if (App().scriptPlayer == 1)
        return missing; // only those that are installed are listed then
    for (const std::string &file : AppletCodeFiles()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            missing.push_back(file);
    }
    return missing;
}

void Document::GetResourceList(std::vector<std::string> &list)
{
    const std::string programFolder = GetProgramFolder();
    const Application &product = App();
    const std::string &applet = product.appletName;
    const std::vector<std::string> codeFiles = AppletCodeFiles();
    if (product.scriptPlayer == 1) {
        // The page loads the script player; the Java files go along only where they are
        // installed, so a page published today does not ask for files nobody has.
        list.push_back(programFolder + applet + ".js");
        for (const std::string &file : codeFiles) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec))
                list.push_back(file);
        }
    } else {
        list.insert(list.end(), std::begin(codeFiles), std::end(codeFiles));
    }
    // Relative names are taken from the project file's folder; resolving against it directly
    // gives the same paths as making it the current folder, without changing process state
    // that other parts of the program rely on.
    const std::string folder = PathName().empty() ? std::string() : FolderOf(PathName());
    AppendResolved(list, imageList, folder);
    AppendResolved(list, audioList, folder);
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

void Document::ShowResourcesDialog(const std::string &pageText)
{
    GetPlatform().ShowResourcesDialog(*this, pageText);
}

} // namespace tickora
