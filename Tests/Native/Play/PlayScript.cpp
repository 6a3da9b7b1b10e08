/*
 * Turns the text of a play script into a flat list of steps and gives up at the first bad line.
 * Each line is split into words, offered to ParseBlock in case it opens or closes a block, and
 * otherwise read by ParseStep. A stack of open blocks links the lines: a plain repeat is unrolled
 * at its end line, while the other blocks stay in the list as a pair of steps that hold each
 * other's index. Numbers, key names and file names are checked while reading, not midway through a
 * run.
 */
#include "Tests/Native/Play/PlayScript.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Classes/Input/SyntheticInputEvents.h"
#include "Runtime/Utilities/Log.h"

namespace
{
constexpr int kDefaultCaptureTolerance = 5;
// Bounds the rounds of "repeat <n> until" as well, although those are counted by the step and not
// copied out.
constexpr int kMostRepeats = 10000;
// Checked before a plain repeat is copied out, since nested repeats multiply: two of 10000 around
// one step would make 100 million.
constexpr size_t kMostSteps = 1000000;

// An open block: the index of its first step and how many times its steps run. A block that runs
// until an object shows, or that expects an object or its absence, is a step of its own (first is
// that step), ended by an end step; a plain "repeat" is copied out.
struct OpenBlock
{
    size_t first;
    // Read for a plain repeat alone; "repeat until" carries its rounds in its step's count, and
    // "expect" stores 1.
    int times;
    bool stepped;
    // Serves the error for a block left open, which names either "expect" or "repeat".
    bool expect;
};

// The first step of the innermost open block that is a step of its own.
size_t InnermostBlock(const std::vector<OpenBlock>& open)
{
    // Searched from the back because the last opened block is the innermost; plain repeats are
    // passed over, as they leave no step to point at.
    for (auto block = open.rbegin(); block != open.rend(); ++block)
        if (block->stepped)
            return block->first;
    return PlayStep::kNoBlock;
}

// The kinds whose jump holds a step index. A new kind of block that jumps must be added here, or
// its copies in a repeat would jump into the first round.
bool OpensOrEndsBlock(PlayStepKind kind)
{
    return kind == kPlayRepeatUntil || kind == kPlayExpectObject || kind == kPlayExpectGone || kind == kPlayBlockEnd;
}

// Words and quoted texts; false for an unclosed quote or a bad escape.
bool SplitWords(const std::string& line, std::vector<std::string>& words)
{
    size_t i = 0;
    while (i < line.size())
    {
        // A carriage return counts as a blank, so that files with Windows line ends read the same.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')
        {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] != '"')
        {
            // A quote inside a bare word is an ordinary character: a"b is one word. Only a quote
            // at the start of a word opens a text.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
            words.push_back(word);
            continue;
        }
        // Starts behind the opening quote. The quotes are dropped from the word, so later code
        // cannot tell a quoted word from a bare one.
        for (++i;; ++i)
        {
            if (i >= line.size())
                return false;
            if (line[i] == '"')
                break;
            // The backslash is skipped and the character behind it taken as it is, which lets \"
            // stand in a text without closing it. Other escapes, such as \n, are refused.
            if (line[i] == '\\')
            {
                if (++i >= line.size() || (line[i] != '"' && line[i] != '\\'))
                    return false;
            }
            word += line[i];
        }
        ++i;
        // Pushed even when empty, so "" stays an argument that ParseStep can refuse with a reason
        // of its own.
        words.push_back(word);
    }
    return true;
}

bool ParseNumber(const std::string& word, double& value)
{
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    // The whole word must be the number: "4x" stops at the x and fails. The empty word needs its
    // own test, because there the end is reached at once.
    return !word.empty() && *end == '\0';
}

// Takes a trailing "within <seconds>" or "tolerance <n>" off the words.
bool TakeOption(std::vector<std::string>& words, const char* name, double& value)
{
    // An absent option is no error: the value keeps the default the caller gave it.
    if (words.size() < 2 || words[words.size() - 2] != name)
        return true;
    // Written as a negated comparison so that "nan", which strtod accepts, is refused along with
    // negative numbers.
    if (!ParseNumber(words.back(), value) || !(value >= 0))
        return false;
    words.resize(words.size() - 2);
    return true;
}

// The list of names is plain text of its own; a key added to KeyNamed has to be added here too.
std::string NoKeyNamed(const std::string& name)
{
    return "no key named \"" + name + "\" (return, escape, backspace, tab, space, up, down, left, right, a to z, 0 to 9)";
}

// The step of the words; an empty reason when they make one.
std::string ParseStep(std::vector<std::string> words, PlayStep& step)
{
    // "within" is taken first and so has to be last on the line: in "tolerance 20 within 5" both
    // are found, while "within 5 tolerance 20" leaves "within 5" among the words and the line is
    // no step.
    if (!TakeOption(words, "within", step.within))
        return "\"within\" wants seconds";
    double tolerance = kDefaultCaptureTolerance;
    if (!TakeOption(words, "tolerance", tolerance))
        return "\"tolerance\" wants a number of pixels per thousand";
    // Set for whatever step is being read; the kinds with a count of their own overwrite it below,
    // and capture keeps it.
    step.count = static_cast<int>(tolerance);
    // Taken after the options are off, so that the word counts below see only the verb and its
    // arguments.
    const std::string& verb = words[0];
    size_t n = words.size();
    const bool hold = verb == "hold" && n == 6 && words[1] == "at" && words[4] == "for";
    // "tap at" is told from tapping a path by its four words; an object named "at" can still be
    // tapped with two.
    if ((verb == "tap" && n == 4 && words[1] == "at") || hold)
    {
        double x = -1, y = -1;
        if (!ParseNumber(words[2], x) || !ParseNumber(words[3], y) || x < 0 || x > 1 || y < 0 || y > 1)
            return "\"" + verb + " at\" wants x and y from 0 to 1";
        double frames = 1;
        if (hold && (!ParseNumber(words[5], frames) || frames < 1 || frames > 100000))
            return "\"hold at\" wants 1 to 100000 frames";
        step.kind = hold ? kPlayHoldAt : kPlayTapAt;
        step.x = static_cast<float>(x);
        step.y = static_cast<float>(y);
        step.count = hold ? static_cast<int>(frames) : 0;
        return "";
    }
    if (n == 2 && (verb == "tap" || verb == "type" || verb == "key" || verb == "mark" || verb == "capture" || verb == "dump" ||
                   verb == "hide" || verb == "mask"))
    {
        step.subject = words[1];
        step.kind = verb == "tap" ? kPlayTap : verb == "type" ? kPlayType : verb == "key" ? kPlayKey : verb == "mark" ? kPlayMark
                  : verb == "dump" ? kPlayDump : verb == "hide" ? kPlayHide : verb == "mask" ? kPlayMask : kPlayCapture;
        // The name is looked up only to check it; the step keeps the name itself.
        if (step.kind == kPlayKey && KeyNamed(step.subject) == SDLK_UNKNOWN)
            return NoKeyNamed(step.subject);
        if (step.kind == kPlayType && !FitsTextEvent(step.subject))
            return "a typed text has 1 to 31 bytes";
        // The name must not lead to another folder: separators and a leading dot are refused, so
        // "../up" fails, while spaces are allowed.
        if ((step.kind == kPlayCapture || step.kind == kPlayMark) &&
            (step.subject.empty() || step.subject.find_first_of("/\\") != std::string::npos || step.subject[0] == '.'))
            return "a capture or mark name is a plain file name";
        return "";
    }
    if (verb == "drag" && n == 3)
    {
        step.kind = kPlayDrag;
        step.subject = words[1];
        step.text = words[2];
        return "";
    }
    if (verb == "frame" && n == 3 && words[1] == "time")
    {
        double milliseconds = 0;
        if (!ParseNumber(words[2], milliseconds) || milliseconds < 0 || milliseconds > 10000)
            return "\"frame time\" wants 0 to 10000 milliseconds";
        step.kind = kPlayFrameTime;
        step.count = static_cast<int>(milliseconds);
        return "";
    }
    if (verb == "measure" && n == 3)
    {
        double frames = 0;
        if (!ParseNumber(words[1], frames) || frames < 1 || frames > 100000)
            return "\"measure\" wants 1 to 100000 frames";
        step.kind = kPlayMeasure;
        step.count = static_cast<int>(frames);
        step.subject = words[2];
        // Replaces any limit from the line, so that the frame count ends the step: 100000 frames
        // of a 60th of a second are about 1667 seconds, far over the default of 10.
        step.within = 1e9;
        return "";
    }
    if (verb == "particles" && n == 4 && words[2] == "at")
    {
        double particles = 0;
        if (!ParseNumber(words[1], particles) || particles < 1 || particles > 100000)
            return "\"particles\" wants 1 to 100000 particles";
        step.kind = kPlayParticles;
        step.count = static_cast<int>(particles);
        step.subject = words[3];
        return "";
    }
    if (verb == "hold" && n == 5 && words[1] == "key" && words[3] == "for")
    {
        double frames = 0;
        if (KeyNamed(words[2]) == SDLK_UNKNOWN)
            return NoKeyNamed(words[2]);
        if (!ParseNumber(words[4], frames) || frames < 1 || frames > 100000)
            return "\"hold key\" wants 1 to 100000 frames";
        step.kind = kPlayHoldKey;
        step.subject = words[2];
        step.count = static_cast<int>(frames);
        return "";
    }
    if (verb == "no" && n == 2 && (words[1] == "errors" || words[1] == "warnings"))
    {
        step.kind = words[1] == "errors" ? kPlayNoErrors : kPlayNoWarnings;
        return "";
    }
    if (verb == "check" && n == 2 && words[1] == "layout")
    {
        step.kind = kPlayCheckLayout;
        return "";
    }
    // Tested before the word count, so that a missing path or reason gets its own message instead
    // of "not a step".
    if (verb == "allow" && words.size() >= 2 && words[1] == "layout")
    {
        if (n != 4 || words[2].empty() || words[3].empty())
            return "\"allow layout\" wants a widget path and the reason";
        step.kind = kPlayAllowLayout;
        step.subject = words[2];
        step.text = words[3];
        return "";
    }
    // Only "wait" steps are left from here on, and at least three words make the two reads below
    // valid.
    if (verb != "wait" || n < 3)
        return "not a step";
    const std::string& what = words[1];
    step.subject = words[2];
    if (what == "text" && n == 4)
    {
        step.kind = kPlayWaitText;
        step.text = words[3];
        return "";
    }
    if (n != 3)
        return "not a step";
    if (what == "frames")
    {
        double frames = 0;
        if (!ParseNumber(step.subject, frames) || frames < 1 || frames > 100000)
            return "\"wait frames\" wants 1 to 100000 frames";
        step.kind = kPlayWaitFrames;
        step.count = static_cast<int>(frames);
        step.within = 1e9;
        return "";
    }
    if (what == "seconds")
    {
        // The time stays a fraction, unlike the frame counts, which are cut to whole numbers. The
        // negated comparison refuses "nan" too.
        if (!ParseNumber(step.subject, step.seconds) || !(step.seconds > 0) || step.seconds > 3600)
            return "\"wait seconds\" wants more than 0 and at most 3600 seconds";
        step.kind = kPlayWaitSeconds;
        step.subject.clear();
        step.within = 1e9;
        return "";
    }
    if (what == "object" || what == "gone" || what == "filled" || what == "shown" || what == "message" || what == "mark")
    {
        step.kind = what == "object" ? kPlayWaitObject : what == "gone" ? kPlayWaitGone : what == "filled" ? kPlayWaitFilled
                  : what == "shown" ? kPlayWaitShown : what == "message" ? kPlayWaitMessage : kPlayWaitMark;
        return "";
    }
    return "not a step";
}

// Opens a block ("repeat <n>", "repeat <n> until", "expect") or closes the innermost one ("end"),
// copying a plain repeat's steps; false when the words are neither (an empty reason) or when they are
// bad (the reason).
bool ParseBlock(const std::vector<std::string>& words, const PlayStep& origin, std::vector<PlayStep>& steps,
                std::vector<OpenBlock>& open, std::string& reason)
{
    // "within" is still among the words here, so a block line that carries a limit matches none of
    // these forms and ends as "not a step".
    const bool until = words.size() == 4 && words[0] == "repeat" && words[2] == "until";
    const bool expect = words.size() == 3 && words[0] == "expect" && (words[1] == "object" || words[1] == "gone");
    if (expect)
    {
        PlayStep step = origin;
        step.kind = words[1] == "object" ? kPlayExpectObject : kPlayExpectGone;
        step.subject = words[2];
        step.block = InnermostBlock(open);
        // Records the index the step gets on the next line. The block is opened only after
        // InnermostBlock was asked, or the step would count as inside itself.
        open.push_back({steps.size(), 1, true, true});
        steps.push_back(step);
        return true;
    }
    if ((words.size() == 2 && words[0] == "repeat") || until)
    {
        double times = 0;
        if (!ParseNumber(words[1], times) || times < 1 || times > kMostRepeats)
        {
            reason = "\"repeat\" wants 1 to " + std::to_string(kMostRepeats) + " times";
            return true;
        }
        if (until)
        {
            PlayStep step = origin;
            step.kind = kPlayRepeatUntil;
            step.subject = words[3];
            step.count = static_cast<int>(times);
            step.block = InnermostBlock(open);
            steps.push_back(step);
        }
        // The "until" step is already in the list, hence its index is one less than the size; a
        // plain repeat begins with whatever step comes next.
        open.push_back({until ? steps.size() - 1 : steps.size(), static_cast<int>(times), until, false});
        return true;
    }
    if (words.size() != 1 || words[0] != "end")
        return false;
    if (open.empty())
    {
        reason = "an \"end\" without its \"repeat\" or \"expect\"";
        return true;
    }
    OpenBlock block = open.back();
    open.pop_back();
    if (block.stepped)
    {
        PlayStep step = origin;
        step.kind = kPlayBlockEnd;
        step.jump = block.first;
        // Asked again after the pop: the end step belongs to the block around the one it closes,
        // whereas origin still names the closed one.
        step.block = InnermostBlock(open);
        // The end step is about to be appended at this index, so both steps of the pair now point
        // at each other.
        steps[block.first].jump = steps.size();
        steps.push_back(step);
        return true;
    }
    // A copy, because appending to steps may move its storage. Blocks inside the body are closed
    // by now, so their jumps are already set.
    const std::vector<PlayStep> body(steps.begin() + block.first, steps.end());
    // The first round is already in the list, so only times - 1 more are added. The sum is checked
    // before anything is copied.
    if (steps.size() + body.size() * (block.times - 1) > kMostSteps)
    {
        reason = "more than " + std::to_string(kMostSteps) + " steps";
        return true;
    }
    for (int i = 1; i < block.times; ++i)
        for (PlayStep step : body)
        {
            // A copied block that is a step of its own jumps within its own copy, and the steps in
            // it belong to that copy.
            const size_t shift = body.size() * i;
            if (OpensOrEndsBlock(step.kind))
                step.jump += shift;
            // Only blocks opened inside the repeat move along. With an "expect" at 0 and a
            // repeated three-step block at 1, the second copy's tap goes from block 1 to 4, while
            // its end step keeps block 0.
            if (step.block != PlayStep::kNoBlock && step.block >= block.first)
                step.block += shift;
            steps.push_back(step);
        }
    return true;
}
} // namespace

bool ParsePlayScript(const std::string& text, const std::string& name, std::vector<PlayStep>& steps)
{
    steps.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::vector<OpenBlock> open;
    while (std::getline(lines, line))
    {
        // Blank lines and comments count too, so that the number in a message matches the file.
        ++number;
        size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        size_t end = line.find_last_not_of(" \t\r");
        std::string where = name + ":" + std::to_string(number) + ": ";
        std::vector<std::string> words;
        ERROR_RETURN_IF(!SplitWords(line, words), where + "an unclosed text or a bad escape", false);
        // The kind has no default value, so each path of ParseStep that accepts a line has to set
        // it.
        PlayStep step;
        step.line = number;
        step.source = line.substr(start, end + 1 - start);
        step.block = InnermostBlock(open);
        std::string reason;
        // True means the line was a block line, good or bad; the reason tells which. Other lines
        // go on to ParseStep.
        if (ParseBlock(words, step, steps, open, reason))
        {
            ERROR_RETURN_IF(!reason.empty(), where + reason, false);
            continue;
        }
        reason = ParseStep(words, step);
        ERROR_RETURN_IF(!reason.empty(), where + reason + ": " + step.source.substr(0, 80), false);
        steps.push_back(step);
    }
    // Names the innermost block left open, without a line number, as the fault shows only at the
    // end of the text.
    ERROR_RETURN_IF(!open.empty(), name + (open.back().expect ? ": an \"expect\"" : ": a \"repeat\"") + " without its \"end\"", false);
    // Also met by a script whose repeats are empty, since a plain repeat adds no step of its own.
    ERROR_RETURN_IF(steps.empty(), name + ": no steps", false);
    return true;
}

bool LoadPlayScript(const std::string& path, std::vector<PlayStep>& steps)
{
    std::ifstream file(path, std::ios::binary);
    ERROR_RETURN_IF(!file, "The play script " + path + " could not be read", false);
    // An empty file leaves this text empty and is then refused for having no steps.
    std::ostringstream text;
    text << file.rdbuf();
    return ParsePlayScript(text.str(), path, steps);
}
