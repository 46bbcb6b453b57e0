#pragma once
// Turns the text a feed carries into one line of plain text for a headline: markup reduced to its
// words, character and entity references decoded, control characters dropped and all runs of
// white space made one space.
//
// Feeds put HTML where they please (RSS titles and descriptions are HTML by custom, an Atom
// text construct says which it is), and HTML fragments from blogs are seldom well-formed XML:
// unclosed <p> and <br>, HTML-only entities such as &nbsp;. So markup is removed by a small tag
// stripper with defined rules rather than by an XML parser, which would reject most of them.

#include <QString>

namespace tickora {

class FeedText
{
public:
    // Text that is HTML: tags and comments removed (the content of script and style dropped, a
    // block element or <br> leaving a space between words), references decoded, one line.
    static QString FromHtml(const QString &html);
    // Text that is already plain: only made one line.
    static QString FromPlain(const QString &text);
    // The character(s) an HTML named reference stands for ("amp" gives "&"), or an empty string
    // for a name the table does not know.
    static QString NamedEntity(const QString &name);
    // Whether an element of this (lower-case) name starts a new line when HTML is laid out, so
    // that its text must not run into the text before and after it.
    static bool IsBlockElement(const QString &name);
};

} // namespace tickora
