// The script text of events and the nine actions, with tokenizing off and on.
#include "content/generationfixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tickora {
namespace {

using namespace testing_generation;

class EventScriptTest : public ::testing::Test
{
protected:
    Session s;
    TreeItem *events = s.AddEvents();
};

TEST_F(EventScriptTest, StandardAndOtherEvents)
{
    TreeItem *start = Session::Child(events, "OnStart");
    auto &event = *dynamic_cast<ObjectEvent *>(start->GetNode());
    EXPECT_EQ(event.GetScript("", "", false), "");
    EXPECT_EQ(s.doc->CollectScript("", events, false), "");

    s.AddAction<PauseAction>(start).duration = 500;
    s.AddAction<TimerAction>(start);
    EXPECT_EQ(s.doc->CollectScript("", start, false), "Set OnStart={Pause 500; Timer 1 1000; }");
    EXPECT_EQ(s.doc->CollectScript("", start, true), "7 OnStart={10 500; 2 1 1000; }");
    EXPECT_EQ(event.GetScript("B; ", "A; ", false), "Set OnStart={A; B; }");

    TreeItem *stop = Session::Child(events, "OnStop");
    s.AddAction<CursorAction>(stop);
    EXPECT_EQ(s.doc->CollectScript("", events, false),
              "Set OnStart={Pause 500; Timer 1 1000; }Set OnStop={Cursor 0; }");

    ObjectEvent clicked(s.doc.get(), events->GetNode(), "OnClicked");
    EXPECT_EQ(clicked.GetScript("Cursor 0; ", "", false), "OnClicked {Cursor 0; } ");
    EXPECT_EQ(clicked.GetScript("6 0; ", "", true), "12 {6 0; } ");
    EXPECT_EQ(clicked.GetScript("", "", true), "");
}

struct ActionCase {
    const char *what;
    std::function<std::string(Session &, TreeItem *, bool)> make;
    const char *plain;
    const char *tokenized;
};

template<class Action>
std::function<std::string(Session &, TreeItem *, bool)> Make(std::function<void(Action &)> edit)
{
    return [edit](Session &s, TreeItem *event, bool tokenize) {
        Action &a = s.AddAction<Action>(event);
        edit(a);
        return a.GetScript("", "", tokenize);
    };
}

class ActionScriptTest : public ::testing::TestWithParam<ActionCase>
{};

TEST_P(ActionScriptTest, BothModes)
{
    for (bool tokenize : {false, true}) {
        Session s;
        TreeItem *event = Session::Child(s.AddEvents(), "OnStart");
        EXPECT_EQ(GetParam().make(s, event, tokenize),
                  tokenize ? GetParam().tokenized : GetParam().plain)
            << GetParam().what << (tokenize ? " (tokenized)" : "");
    }
}

const ActionCase actionCases[] = {
    {"new assign", Make<AssignAction>([](AssignAction &) {}), "", ""},
    {"assign set", Make<AssignAction>([](AssignAction &a) {
         a.variable = "x";
         a.operand1 = "mouseX";
         a.operand2 = "ignored";
     }),
     "Set x=mouseX; ", "7 x=mouseX; "},
    {"assign add", Make<AssignAction>([](AssignAction &a) {
         a.variable = "x";
         a.operation = 1;
         a.operand1 = "x";
         a.operand2 = "1";
     }),
     "Set x=(Add x 1); ", "7 x=(11 x 1); "},
    {"assign subtract", Make<AssignAction>([](AssignAction &a) {
         a.variable = "y";
         a.operation = 2;
         a.operand1 = "y";
         a.operand2 = "2";
     }),
     "Set y=(Sub y 2); ", "7 y=(12 y 2); "},
    {"assign add without second operand", Make<AssignAction>([](AssignAction &a) {
         a.variable = "x";
         a.operation = 1;
         a.operand1 = "x";
     }),
     "", ""},
    {"assign unknown operation", Make<AssignAction>([](AssignAction &a) {
         a.variable = "x";
         a.operation = 3;
         a.operand1 = "x";
         a.operand2 = "1";
     }),
     "", ""},
    {"new script", Make<ScriptAction>([](ScriptAction &) {}), "", ""},
    {"external script needs an identifier",
     Make<ScriptAction>([](ScriptAction &a) { a.script = "x"; }), "", ""},
    {"external script", Make<ScriptAction>([](ScriptAction &a) {
         a.projectIdentifier = "Other";
         a.script = "Set a=1;\r\nSet b=2;";
     }),
     "Script ZeltaScript 'Other' {Set a=1;  Set b=2;}; ", "8 0 'Other' {Set a=1;  Set b=2;}; "},
    {"javascript ignores the identifier", Make<ScriptAction>([](ScriptAction &a) {
         a.scriptType = 1;
         a.script = "f();\tg();\f";
     }),
     "Script JavaScript {f(); g(); }; ", "8 1 {f(); g(); }; "},
    {"internal script as written", Make<ScriptAction>([](ScriptAction &a) {
         a.scriptType = 2;
         a.script = "Set x=1;\nSet y=2;";
     }),
     "Set x=1; Set y=2;", "Set x=1; Set y=2;"},
    {"new timer", Make<TimerAction>([](TimerAction &) {}), "Timer 1 1000; ", "2 1 1000; "},
    {"timer", Make<TimerAction>([](TimerAction &a) {
         a.timerNumber = 3;
         a.duration = 2000;
     }),
     "Timer 3 2000; ", "2 3 2000; "},
    {"timer without duration", Make<TimerAction>([](TimerAction &a) {
         a.timerNumber = 9;
         a.duration = 0;
     }),
     "", ""},
    {"new read", Make<ReadAction>([](ReadAction &) {}), "", ""},
    {"read with reset", Make<ReadAction>([](ReadAction &a) { a.file = "f.txt"; }),
     "Read 'f.txt' True; ", "9 'f.txt' 1; "},
    {"read without reset", Make<ReadAction>([](ReadAction &a) {
         a.file = "f.txt";
         a.reset = 0;
     }),
     "Read 'f.txt' False; ", "9 'f.txt' 0; "},
    {"new pause", Make<PauseAction>([](PauseAction &) {}), "", ""},
    {"pause", Make<PauseAction>([](PauseAction &a) { a.duration = 250; }), "Pause 250; ",
     "10 250; "},
    {"new internet", Make<InternetAction>([](InternetAction &) {}), "", ""},
    {"internet without target",
     Make<InternetAction>([](InternetAction &a) { a.url = "it's.html"; }),
     "Internet 'it\\'s.html' '_self'; ", "1 'it\\'s.html' '_self'; "},
    {"internet with target", Make<InternetAction>([](InternetAction &a) {
         a.url = "u";
         a.target = "frame1";
     }),
     "Internet 'u' 'frame1'; ", "1 'u' 'frame1'; "},
    {"new output", Make<OutputAction>([](OutputAction &) {}), "Output 0 ''; ", "5 0 ''; "},
    {"output", Make<OutputAction>([](OutputAction &a) { a.text = "Hello"; }), "Output 0 'Hello'; ",
     "5 0 'Hello'; "},
    {"console output", Make<OutputAction>([](OutputAction &a) {
         a.destination = 1;
         a.text = "${date.%H:%M}";
     }),
     "Output 1 '${date.%H:%M}'; ", "5 1 '${date.%H:%M}'; "},
    {"new cursor", Make<CursorAction>([](CursorAction &) {}), "Cursor 0; ", "6 0; "},
    {"cursor", Make<CursorAction>([](CursorAction &a) { a.cursor = 13; }), "Cursor 13; ", "6 13; "},
    {"new audio", Make<AudioAction>([](AudioAction &) {}), "", ""},
    {"audio file", Make<AudioAction>([](AudioAction &a) { a.file = "ding.au"; }), "Audio Play 0; ",
     "4 0 0; "},
    {"audio address", Make<AudioAction>([](AudioAction &a) {
         a.file = "http://x/y.au";
         a.mode = 1;
     }),
     "Audio Loop 'http://x/y.au'; ", "4 1 'http://x/y.au'; "},
    {"audio stop", Make<AudioAction>([](AudioAction &a) {
         a.file = "C:\\snd\\ding.au";
         a.mode = 2;
     }),
     "Audio Stop 0; ", "4 2 0; "},
    {"audio mode out of range", Make<AudioAction>([](AudioAction &a) {
         a.file = "ding.au";
         a.mode = 7;
     }),
     "", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, ActionScriptTest, ::testing::ValuesIn(actionCases),
                         [](const ::testing::TestParamInfo<ActionCase> &info) {
                             std::string name;
                             for (const char *c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(AudioScript, SameFileSameIndexAndAddressesStayOutOfTheList)
{
    Session s;
    TreeItem *event = Session::Child(s.AddEvents(), "OnStart");
    s.doc->ClearResourceLists();
    auto &a = s.AddAction<AudioAction>(event);
    a.file = "one.au";
    auto &b = s.AddAction<AudioAction>(event);
    b.file = "http://x/two.au";
    auto &c = s.AddAction<AudioAction>(event);
    c.file = "three.au";
    auto &d = s.AddAction<AudioAction>(event);
    d.file = "one.au";
    EXPECT_EQ(a.GetScript("", "", false), "Audio Play 0; ");
    EXPECT_EQ(b.GetScript("", "", false), "Audio Play 'http://x/two.au'; ");
    EXPECT_EQ(c.GetScript("", "", false), "Audio Play 1; ");
    EXPECT_EQ(d.GetScript("", "", false), "Audio Play 0; ");
    EXPECT_EQ(s.doc->audioList, (std::vector<std::string>{"one.au", "three.au"}));
}

} // namespace
} // namespace tickora
