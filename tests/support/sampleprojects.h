#pragma once
// Projects built in code for tests and for the fixture files in tests/data: every node kind
// with values off their defaults, and the layout of files older than version 1.10.

#include "core/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tickora {

class Document;

// A fixed date for fixtures, so that files built twice are the same bytes: 2001-02-03 04:05.
OleDate FixtureDate();

// Empties `doc` and fills it with a blank project whose headline dates are FixtureDate().
void BuildBlankProject(Document &doc);

// Empties `doc` and fills it with: a project with most fields changed (export all tokens set);
// a text, an image and a line headline, the text one with an "EventClicked" child holding an
// output action; and the project's events list with every standard event, where OnStart holds
// one action of each of the nine kinds and OnTimer1 a timer.
void BuildSampleProject(Document &doc);

// One headline of an old-layout file.
struct OldHeadlineRecord {
    Color color = 0x0000FF;
    std::string url = "http://example.com/";
    std::string target = "_top";
    std::int32_t alignment = 1;
    std::string fontName = "Courier";
    std::int32_t fontSize = 14;
    std::int32_t bold = 1;
    std::int32_t italic = 0;
    std::int32_t days[7] = {1, 0, 1, 0, 1, 0, 1};
    std::int32_t useExpiryDate = 1;
    OleDate expiryDate{OleDate::Valid, 40000.5};
    std::int32_t useCommenceDate = 0;
    OleDate commenceDate{OleDate::Valid, 39000.25};
};

// The settings block of an old-layout file.
struct OldProjectFile {
    std::string version = "1.00";
    std::string build = "30";
    std::string htmlPath = "C:\\pages\\news.html";
    std::int32_t width = 320;
    std::int32_t height = 90;
    std::int32_t borderSize = 4;
    std::int32_t borderStyle = 1; // old B
    Color borderColor = 0x102030; // old C
    Color bgColor = 0x445566;
    std::string dropped = "ignored";
    std::int32_t hMargin = 7;
    std::int32_t displayStyle = 0; // old D
    std::int32_t fadeRate = 900;
    std::int32_t scrollRate = 30;
    std::int32_t blockPause = 1500;
    std::int32_t pagePause = 2500;
    std::int32_t blockSpacing = 12;
    std::int32_t highlight = 0;
    Color highlightColor = 0x00FFFF;
    std::string inputFile = "news.txt";
    std::int32_t reloadInterval = 60;
    std::int32_t readMode = 1; // old R
    std::vector<std::string> texts = {"Today is %W\\nnow", "Second\theadline"};
    std::vector<OldHeadlineRecord> headlines = {OldHeadlineRecord{}, OldHeadlineRecord{}};
};

std::vector<std::uint8_t> BuildOldFile(const OldProjectFile &file);

} // namespace tickora
