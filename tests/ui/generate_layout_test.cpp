// The layout generator refuses what the toolkit layers do not know, naming the widget and the
// property, and fails the build: each case is one edit of a form it accepts.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// A small form with one control of each kind, as Designer writes it.
const std::string acceptedForm = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TForm9</class>
 <widget class="TForm" name="TForm9">
  <property name="geometry"><rect><x>0</x><y>0</y><width>300</width><height>200</height></rect></property>
  <property name="outerGeometry" stdset="0"><rect><x>1</x><y>2</y><width>300</width><height>200</height></rect></property>
  <property name="color"><color alpha="255"><red>1</red><green>2</green><blue>3</blue></color></property>
  <property name="font"><font><family>Sans</family></font></property>
  <property name="fontPixelSize"><number>11</number></property>
  <property name="windowTitle"><string>Окно</string></property>
  <widget class="TLabel" name="Label1">
   <property name="geometry"><rect><x>5</x><y>6</y><width>7</width><height>8</height></rect></property>
   <property name="color"><color><red>128</red><green>255</green><blue>255</blue></color></property>
   <property name="text"><string>Число</string></property>
   <property name="buddy"><cstring>Edit1</cstring></property>
  </widget>
  <widget class="TEdit" name="Edit1">
   <property name="geometry"><rect><x>16</x><y>16</y><width>169</width><height>21</height></rect></property>
  </widget>
  <widget class="TButton" name="Button1">
   <property name="geometry"><rect><x>24</x><y>160</y><width>49</width><height>33</height></rect></property>
   <property name="pointer" stdset="0"><string>crDrag</string></property>
   <property name="hint"><string notr="true">Сложение</string></property>
   <property name="text"><string>+</string></property>
  </widget>
 </widget>
 <tabstops>
  <tabstop>Button1</tabstop>
  <tabstop>Edit1</tabstop>
 </tabstops>
 <resources/>
 <connections/>
</ui>
)";

// What one run left behind: its exit code, or -1 if it did not exit normally, all it wrote to
// standard error, and whether the table file exists afterwards.
struct Outcome {
    int status;
    std::string errors;
    bool wroteTable;
};

// Runs the generator on `form`, as the build does, in a folder of the running test's own.
Outcome generate(const std::string& form)
{
    // The folder is named after the running test, so two tests run at the same time do not
    // overwrite each other's files. Cases within one test share it and must run in turn.
    const std::filesystem::path scratch = std::filesystem::path(CALC_LAYOUT_SCRATCH)
        / testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(scratch);
    const std::filesystem::path source = scratch / "Form9.ui";
    const std::filesystem::path table = scratch / "Form9_layout.h";
    const std::filesystem::path errors = scratch / "errors.txt";
    // A table left by an earlier run would make wroteTable true even when this run refused the
    // form.
    std::filesystem::remove(table);
    // The temporary stream closes at the end of this statement, so the whole form is on disk
    // before the generator starts. Binary mode keeps its bytes as they are.
    std::ofstream(source, std::ios::binary) << form;
    // Each path is quoted so that a space does not split it into two arguments. The 2> redirection
    // empties errors.txt at every run, so messages of an earlier case do not linger.
    const std::string command = std::string("\"") + CALC_PYTHON + "\" \"" + CALC_LAYOUT_GENERATOR
        + "\" \"" + source.string() + "\" \"" + table.string() + "\" 2>\"" + errors.string() + "\"";
    const int status = std::system(command.c_str());
    std::ifstream said(errors);
    // std::system returns a wait status, not the exit code: an exit with 1 typically arrives as
    // 256. WIFEXITED must hold before WEXITSTATUS means anything.
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1,
        std::string(std::istreambuf_iterator<char>(said), {}), std::filesystem::exists(table) };
}

// `form` with its only occurrence of `from` replaced by `to`.
std::string edited(std::string form, const std::string& from, const std::string& to)
{
    // If `from` is absent, `at` is npos and `at + 1` wraps to 0, so the second search also finds
    // nothing and only the first check fails. The checks are EXPECT because ASSERT cannot be used
    // in a function that returns a value; the form then goes back unedited.
    const std::size_t at = form.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(form.find(from, at + 1), std::string::npos) << from;
    return at == std::string::npos ? form : form.replace(at, from.size(), to);
}

TEST(GenerateLayoutTest, AcceptsAFormOfKnownWidgetsAndProperties)
{
    const Outcome run = generate(acceptedForm);
    EXPECT_EQ(run.status, 0) << run.errors;
    // Even a warning on standard error fails this test. Since the unedited form passes cleanly, a
    // refusal below can be put down to its one edit.
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(run.wroteTable);
}

// One edit and what must come of it. `from` has to occur exactly once in acceptedForm, so changing
// that form can break cases here.
struct Refusal {
    const char* what;
    std::string from;
    std::string to;
    std::vector<std::string> named; // what the error must name
};

TEST(GenerateLayoutTest, RefusesWhatTheLayersDoNotKnow)
{
    // Begins at Edit1's rectangle and ends after the width, so the replacement alters the width
    // alone and the match stays unique.
    const std::string editGeometry = R"(<rect><x>16</x><y>16</y><width>169</width>)";
    // Names are expected inside double quotes where the message must quote a widget or property.
    // Some `from` strings run past the changed part to stay unique: both of the form's rectangles
    // are 300 by 200, so the canvas case reaches to outerGeometry to change only the first, to
    // 320.
    const Refusal refusals[] = {
        { "unknown widget class", R"(<widget class="TEdit" name="Edit1">)",
            R"(<widget class="QSpinBox" name="Edit1">)", { "\"Edit1\"", "QSpinBox" } },
        { "unknown property", R"(<property name="text"><string>+</string></property>)",
            R"(<property name="flat"><bool>true</bool></property>)",
            { "\"Button1\"", "\"flat\"" } },
        { "property of another kind of control", R"(<property name="hint">)",
            R"(<property name="buddy">)", { "\"Button1\"", "\"buddy\"" } },
        { "malformed number", editGeometry, R"(<rect><x>16</x><y>16</y><width>wide</width>)",
            { "\"Edit1\"", "\"geometry\"" } },
        { "rectangle without its height", R"(<width>169</width><height>21</height></rect>)",
            R"(<width>169</width></rect>)", { "\"Edit1\"", "\"geometry\"", "height" } },
        { "colour part out of range", "<red>128</red>", "<red>300</red>",
            { "\"Label1\"", "\"color\"" } },
        { "translucent colour", R"(<color alpha="255">)", R"(<color alpha="128">)",
            { "\"TForm9\"", "\"color\"" } },
        { "value of another form", "<number>11</number>", "<string>11</string>",
            { "\"TForm9\"", "\"fontPixelSize\"" } },
        { "unknown cursor", ">crDrag<", ">crHourGlass<",
            { "\"Button1\"", "\"pointer\"", "crHourGlass" } },
        { "cursor as an enumeration, which Designer drops", "<string>crDrag</string>",
            "<enum>TCursor::crDrag</enum>", { "\"Button1\"", "\"pointer\"" } },
        { "Designer's canvas resized alone",
            "<width>300</width><height>200</height></rect>"
            "</property>\n  <property name=\"outerGeometry\"",
            "<width>320</width><height>200</height></rect></property>\n  <property "
            "name=\"outerGeometry\"",
            { "\"TForm9\"", "\"geometry\"", "320x200" } },
        { "font with more than a family", "<family>Sans</family>",
            "<family>Sans</family><bold>true</bold>", { "\"TForm9\"", "\"font\"", "bold" } },
        { "property given twice", R"(<property name="text"><string>+</string></property>)",
            R"(<property name="text"><string>+</string></property>)"
            R"(<property name="text"><string>-</string></property>)",
            { "\"Button1\"", "\"text\"" } },
        { "missing geometry",
            R"(<property name="geometry"><rect><x>16</x><y>16</y><width>169</width><height>21</height></rect></property>)",
            "", { "\"Edit1\"", "\"geometry\"" } },
        { "buddy that names no control", "<cstring>Edit1</cstring>", "<cstring>Edit7</cstring>",
            { "\"Label1\"", "\"buddy\"" } },
        { "tab stop on a label", "<tabstop>Edit1</tabstop>",
            "<tabstop>Edit1</tabstop><tabstop>Label1</tabstop>", { "\"Label1\"" } },
        { "field missing from the tab stops", "<tabstop>Edit1</tabstop>", "", { "\"Edit1\"" } },
        { "control inside a control", "<property name=\"text\"><string>+</string></property>",
            R"(<widget class="TEdit" name="Edit2"/>)", { "\"Button1\"" } },
        { "name used twice", R"(name="Button1")", R"(name="Edit1")", { "\"Edit1\"" } },
        { "connection", "<connections/>",
            "<connections><connection><sender>Button1</sender></connection></connections>",
            { "connections" } },
        { "Designer layout", "<tabstops>", "<layoutdefault spacing=\"6\"/><tabstops>",
            { "layoutdefault" } },
        { "not XML", "</ui>", "", { "XML" } },
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        // Each case starts again from acceptedForm, so edits do not pile up and the order of rows
        // does not matter.
        const Outcome run = generate(edited(acceptedForm, refusal.from, refusal.to));
        // Exactly 1, not merely non-zero: a shell that cannot find the interpreter returns 127,
        // and a run ended by a signal must not count as a refusal either.
        EXPECT_EQ(run.status, 1);
        // A table written despite the error could be picked up by a later build step.
        EXPECT_FALSE(run.wroteTable);
        EXPECT_NE(run.errors.find("error:"), std::string::npos) << run.errors;
        // Each name is looked for on its own, so the wording and order of the message may change
        // freely.
        for (const std::string& name : refusal.named)
            EXPECT_NE(run.errors.find(name), std::string::npos) << run.errors;
    }
}

} // namespace
