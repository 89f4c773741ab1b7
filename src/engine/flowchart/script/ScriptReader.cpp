/*
 * Reads script text line by line into the blocks, commands and variables of a flowchart. Commands
 * are created and put into the current block at once, but their fields wait as Json until
 * Conclude, when everything they may name exists. The built-in keywords and the prelude are read
 * first by the same code, so their constants, definitions and defaults apply to the script that
 * follows. An exception in a line is caught there, with its origin and number, and the next line
 * is read.
 */
#include "engine/flowchart/script/ScriptReader.hpp"

#include <fstream>
#include <sstream>

#include "engine/assets/Assets.hpp"
#include "engine/assets/ContentReader.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Record.hpp"
#include "engine/base/Text.hpp"
#include "engine/flowchart/Flowchart.hpp"

namespace engine {
namespace {

constexpr std::string_view headingMark = "==";
constexpr std::string_view openMark = "(open)";
constexpr std::string_view variantMark = "{-}";

// Read like a script, so a later define of the same name replaces an entry. "goto Cellar" becomes
// CallBlock with the value Cellar and mode=Stop.
constexpr std::string_view keywords = R"(
define else = ElseBranch
define end = EndBranch
define goto = CallBlock mode=Stop
define call = CallBlock mode=WaitUntilFinished
define start = CallBlock mode=Continue
define stop = StopBlock
define set = SetVariable
define wait = WaitSeconds
define invoke = InvokeMethod
)";

/// Reads a command's fields as content is read, and knows the blocks and variables of its flowchart too.
class FieldReader final : public ContentReader {
public:
    FieldReader(const Command& command, Flowchart& flowchart)
        : ContentReader(command.DebugName(), &flowchart.GetNode(), &flowchart.GetNode()),
          flowchart(flowchart) {}

    Object& Resolve(const Json& reference, const ObjectKind& kind) override {
        if (kind.id == typeid(Block)) {
            const std::string& name = reference.AsText();
            return Found(flowchart.FindBlock(name).Get(), "block", name);
        }
        if (kind.id == typeid(Variable)) {
            // A variable may be given by its plain name or as $Name, which the parser has turned
            // into an object with the key "variable".
            const std::string& key = (reference.IsObject() ? reference["variable"] : reference).AsText();
            return Found(flowchart.FindVariable(key).Get(), "variable", key);
        }
        return ContentReader::Resolve(reference, kind);
    }

private:
    static Object& Found(Object* object, std::string_view what, std::string_view name) {
        if (!object) {
            throw JsonError(fmt::format("there is no {} \"{}\"", what, name));
        }
        return *object;
    }

    Flowchart& flowchart;
};

/// The command's own fields come before those of its bases.
std::vector<std::string_view> FieldNames(Command& command) {
    std::vector<std::string_view> names;
    for (const BoundField& field : command.GetTypeInfo().Fields(dynamic_cast<void*>(&command))) {
        names.push_back(field.info->name);
    }
    for (const TypeInfo* base = command.GetTypeInfo().Base(); base; base = base->Base()) {
        // Moves the fields that this base knows to the back and keeps the order within both
        // groups. The walk goes from the nearest base to the farthest, so the farthest one's
        // fields end up last.
        std::ranges::stable_partition(names, [base](auto name) { return !base->FindFieldInfo(name); });
    }
    return names;
}

/// Reads "Name =" and gives the name.
std::string TakeAssignedName(ScriptLine& line) {
    // The equals sign needs a space on both sides. "let speed=5" is parsed as a named field, so no
    // word is left here and TakeWord throws.
    std::string name = line.TakeWord();
    if (!line.Take("=") || line.values.empty()) {
        throw JsonError(fmt::format("expected {} = something", name));
    }
    return name;
}

} // namespace

ScriptReader::ScriptReader(Flowchart& flowchart) : flowchart(flowchart) {
    // The keywords come first because the prelude may use them. Conclude is not called here:
    // commands from the prelude get their fields together with those of the script.
    ReadLines(keywords, "keywords");
    for (const std::string& path : Flowchart::ListScripts("prelude")) {
        Include(path);
    }
}

void ScriptReader::ReadFile(const std::string& path) {
    // A missing file throws before any line is read, outside the guard that each line has, so this
    // call needs its own.
    Guarded(flowchart.DebugName(), [&] { Include(path); });
    Conclude();
}

void ScriptReader::ReadText(std::string_view text, const std::string& origin) {
    ReadLines(text, origin);
    Conclude();
}

void ScriptReader::Include(const std::string& path) {
    const std::string file = path + std::string(ending);
    const auto location = Assets::Locate(file);
    if (!location) {
        throw JsonError(fmt::format("there is no script \"{}\"", file));
    }
    if (std::ranges::find(included, file) != included.end()) {
        return;
    }
    // Noted before the lines are read, so that a script that includes itself, or two that include
    // each other, do not go round forever.
    included.push_back(file);
    std::ostringstream text;
    text << std::ifstream(*location).rdbuf();
    ReadLines(text.str(), file);
}

void ScriptReader::ReadLines(std::string_view text, const std::string& origin) {
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        // An include on this line runs this method again and overwrites place, so the position for
        // the error report is held in a local.
        const std::string here = fmt::format("{}:{}", origin, ++number);
        place = here;
        Guarded(here, [&] { ReadLine(Trim(line)); });
    }
}

void ScriptReader::ReadLine(const std::string& text) {
    if (text.empty() || text.starts_with('#')) {
        return;
    }
    if (text.starts_with(headingMark)) {
        BeginBlock(Trim(text, "= \t"));
        return;
    }
    ScriptLine line = ScriptLine::Parse(text, constants);
    if (line.Take("or")) {
        AddVariant(line);
    } else if (!ReadDeclaration(line)) {
        AddCommand(std::move(line));
    }
}

bool ScriptReader::ReadDeclaration(ScriptLine& line) {
    if (line.Take("include")) {
        Include(line.TakeWord());
    } else if (line.Take("var")) {
        DeclareVariable(line, Variable::Scope::Private);
    } else if (line.Take("public")) {
        DeclareVariable(line, Variable::Scope::Public);
    } else if (line.Take("let")) {
        const std::string name = TakeAssignedName(line);
        // Constants are put in while a line is parsed, so this one works from the next line on.
        constants[name] = line.values.front();
    } else if (line.Take("define")) {
        const std::string name = TakeAssignedName(line);
        // Expanding now lets a definition build on an earlier one: "define leave = goto Cellar"
        // stores CallBlock, Cellar and mode=Stop. Later changes to goto do not alter it.
        Expand(line);
        definitions[name] = line;
    } else if (line.Take("default")) {
        // FieldsOf consults these when a command is added, so commands that stand above this line
        // are not affected.
        for (const auto& [name, value] : line.fields.Members()) {
            defaults.Set(name, value);
        }
    } else {
        return false;
    }
    return true;
}

// Declaring a variable again replaces it, so that a script can give one of the prelude's a value.
void ScriptReader::DeclareVariable(ScriptLine& line, Variable::Scope scope) {
    const std::string key = TakeAssignedName(line);
    // The value is read before the old variable is erased, so if reading throws, the earlier
    // declaration stays.
    const auto value =
        line.Take("date") ? DateTime::MinValue() : ReadJson<Variable::Value>(line.values.front());
    auto& variables = flowchart.contents->variables;
    std::erase_if(variables, [&](const auto& each) { return each->Key() == key; });
    variables.push_back(std::make_unique<Variable>(key, scope, value));
}

void ScriptReader::BeginBlock(std::string heading) {
    // A branch cannot reach into the next block, so open ones are ended while block still points
    // to the one they are in.
    EndBlock();
    const bool isOpen = heading.ends_with(openMark);
    const std::string name = Trim(Replace(heading, openMark, ""));
    // A duplicate is reported but still added, so that the commands below it do not land in the
    // block before.
    if (flowchart.HasBlock(name)) {
        Log::Fault("{}: there is a block \"{}\" already", place, name);
    }
    block = flowchart.contents->blocks.emplace_back(std::make_unique<Block>(flowchart, name, place, isOpen))
                .get();
}

void ScriptReader::EndBlock() {
    for (BranchCommand* branch : std::exchange(openBranches, {})) {
        Log::Fault("{}: this branch has no end", branch->DebugName());
        // The branch then ends behind the block's last command. There is a block whenever a branch
        // is open, since AddCommand refuses commands without one.
        branch->branchEnd = static_cast<int>(block->Commands().size());
    }
}

void ScriptReader::AddCommand(ScriptLine line) {
    if (!block) {
        throw JsonError("a command must stand in a block, which begins with == Name");
    }
    auto command = CreateCommand(line);
    Json fields = FieldsOf(*command, line);
    // LinkBranch may keep a pointer to the command, so it follows the other steps that can throw
    // and destroy the command. It must also come before Add, because it takes the number of
    // commands in the block as the index of this one.
    if (auto* branch = dynamic_cast<BranchCommand*>(command.get())) {
        LinkBranch(*branch);
    }
    // The pointer is taken before the move below empties command; from then on the block owns the
    // command.
    unfilled.push_back({command.get(), std::move(fields)});
    block->Add(std::move(command), place);
}

void ScriptReader::AddVariant(const ScriptLine& line) {
    const auto& added = line.fields["text"].Items();
    if (unfilled.empty() || added.empty()) {
        throw JsonError("\"or\" must follow a spoken line");
    }
    const size_t languages = unfilled.back().fields["text"].Items().size();
    // The variants are joined language by language, so both lines need the same number of
    // translations.
    if (languages != added.size()) {
        throw JsonError(
            fmt::format("\"or\" gives {} of the {} languages of the line it follows; give each, "
                        "between |",
                        added.size(), languages));
    }
    Json joined = Json::Array();
    for (size_t language = 0; language < added.size(); ++language) {
        const std::string& before = unfilled.back().fields["text"].Items()[language].AsText();
        // "Hi | Hola" followed by "or: Hey | Buenas" gives "{-}Hi", a line break and "{-}Hey" in
        // the first language, and likewise in the second. A further "or" finds the mark already at
        // the start and adds only its own.
        const std::string_view opening = before.starts_with(variantMark) ? "" : variantMark;
        joined.Append(fmt::format("{}{}\n{}{}", opening, before, variantMark, added[language].AsText()));
    }
    unfilled.back().fields.Set("text", std::move(joined));
}

void ScriptReader::Expand(ScriptLine& line) const {
    if (line.values.empty() || !line.values.front().IsText()) {
        return;
    }
    const auto found = definitions.find(line.values.front().AsText());
    if (found == definitions.end()) {
        return;
    }
    // Works on a copy, so the definition can be used again. The line's values follow those of the
    // definition, and its named fields replace them: "goto Cellar mode=Continue" gives CallBlock,
    // Cellar and mode=Continue.
    ScriptLine expanded = found->second;
    expanded.values.insert(expanded.values.end(), line.values.begin() + 1, line.values.end());
    for (const auto& [name, value] : line.fields.Members()) {
        expanded.fields.Set(name, value);
    }
    line = std::move(expanded);
}

std::unique_ptr<Command> ScriptReader::CreateCommand(ScriptLine& line) const {
    const bool isElseIf = line.Take("elif");
    const bool isQuestion = isElseIf || line.Take("if");
    const bool isNegated = isQuestion && line.Take("not");
    // Comes after if, elif and not are taken, so that a defined word may follow them.
    Expand(line);
    // "if $Coins > 5" names no command. The variable stays the first value, and FieldsOf hands it
    // to CompareVariable with the others.
    const bool comparesVariable = isQuestion && !line.values.empty() && line.values.front().IsObject();
    const std::string name = comparesVariable ? "CompareVariable" : line.TakeWord();
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type || !type->IsA(typeid(Command)) || !type->CanCreate()) {
        throw JsonError(fmt::format("there is no command \"{}\"", name));
    }
    // The two must agree: a condition needs if or elif before it, and no other command may have
    // them.
    if (isQuestion != type->IsA(typeid(Condition))) {
        throw JsonError(fmt::format("{} {}", name, isQuestion ? "is no condition" : "needs an if before it"));
    }
    // CastTo turns the pointer to the created object into one to its Command base, which may lie
    // at another address.
    std::unique_ptr<Command> command(static_cast<Command*>(type->CastTo(typeid(Command), type->Create())));
    if (auto* condition = dynamic_cast<Condition*>(command.get())) {
        condition->isElseIf = isElseIf;
        condition->isNegated = isNegated;
    }
    return command;
}

// Values without a name go to the fields that have none yet, in the order of the command's description.
Json ScriptReader::FieldsOf(Command& command, const ScriptLine& line) const {
    Json fields = line.fields;
    auto unnamed = line.values.begin();
    for (const std::string_view name : FieldNames(command)) {
        // A field named on the line wins over a default, and a default over an unnamed value. A
        // field that is skipped or has a default uses up no unnamed value, which goes to the next
        // free field instead.
        if (fields.Find(name)) {
            continue;
        }
        if (const Json* usual = defaults.Find(name)) {
            fields.Set(name, *usual);
        } else if (unnamed != line.values.end()) {
            fields.Set(name, *unnamed++);
        }
    }
    // A value left over means that the line gives more than the command can hold, so it is refused
    // rather than dropped.
    if (unnamed != line.values.end()) {
        throw JsonError(fmt::format("{} has no use for {}", command.GetTypeInfo().Name(), unnamed->Dump()));
    }
    return fields;
}

void ScriptReader::LinkBranch(BranchCommand& branch) {
    if (branch.ClosesBranch()) {
        // A line that closes one branch and opens another cannot follow an else; one that only
        // closes can.
        if (openBranches.empty() ||
            (branch.OpensBranch() && dynamic_cast<ElseBranch*>(openBranches.back()))) {
            throw JsonError("there is no if for this line to belong to");
        }
        // The closing command is not in the block yet, so the size is the index it will get: with
        // an if at 2 and two commands after it, branchEnd is 5.
        openBranches.back()->branchEnd = static_cast<int>(block->Commands().size());
        openBranches.pop_back();
    }
    // A command that does both has ended the branch before it and now stands open itself, until a
    // later line closes it.
    if (branch.OpensBranch()) {
        openBranches.push_back(&branch);
    }
}

void ScriptReader::Conclude() {
    // No heading follows the last block, so its open branches are ended here.
    EndBlock();
    for (const auto& [command, fields] : unfilled) {
        FieldReader reader(*command, flowchart);
        reader.ReadFields(*command, fields);
        // Required fields are checked once they have been read, and OnFieldsChanged comes last so
        // that it sees the final values.
        command->GetTypeInfo().CheckRequired(dynamic_cast<void*>(command), fields, reader);
        command->OnFieldsChanged();
    }
}

} // namespace engine
