// approval write|check DIR: what the host sees of the module, in named states, as plain text that a diff reads item
// by item and attribute by attribute. `write` makes the files; `check` compares the current build with them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "library/command.h"
#include "standin/kvrhost/arguments.h"
#include "standin/kvrhost/reports.h"

namespace {

using standin::Json;
using standin::MemoryHost;

struct State {
    const char* name;
    const char* why;
    std::vector<const char*> settings;
};

// Between them, these switch every condition that an attribute, a validity, a menu or a method reads, both ways. The
// values are written out, not taken from the module, so that a changed code in the module shows as a difference.
const std::vector<State> states = {
    {"base", "the defaults: customer access, metres, offline, level in the customer unit, linear", {}},
    {"access-none", "no access code", {"parOperationCode=0"}},
    {"access-service", "the service code", {"parOperationCode=40739"}},
    {"access-debug", "the debug code", {"parOperationCode=40518"}},
    {"access-service-view", "the service-view code", {"parOperationCode=40627"}},
    {"access-whg", "the overfill-protection code", {"parOperationCode=41586"}},
    {"access-hard-lock", "the hard-lock code", {"parOperationCode=41587"}},
    {"unit-foot", "feet", {"parDistanceUnit=1018"}},
    {"unit-inch", "inches", {"parDistanceUnit=1019"}},
    {"unit-millimetre", "millimetres", {"parDistanceUnit=1013"}},
    {"unit-other", "a unit outside the list", {"parDistanceUnit=1342"}},
    {"unit-from-foot", "metres, after feet", {"preDistanceUnit=1018"}},
    {"unit-from-foot-overflow",
     "metres, after feet, with a length that would not fit a float in millimetres",
     {"preDistanceUnit=1018", "parZeroDistance=3.4e38"}},
    {"online", "online", {"IsOnline=1"}},
    {"printing", "a printout", {"PrintActivate=1"}},
    {"printing-locked", "a printout without access", {"PrintActivate=1", "parOperationCode=0"}},
    {"level-distance-unit", "level in the distance unit", {"parLevelUllageMode=1"}},
    {"ullage-customer-unit", "ullage in the customer unit", {"parLevelUllageMode=2"}},
    {"ullage-distance-unit", "ullage in the distance unit", {"parLevelUllageMode=3"}},
    {"level-distance-unit-foot", "level in feet", {"parLevelUllageMode=1", "parDistanceUnit=1018"}},
    {"level-ullage-other", "a mode outside the list", {"parLevelUllageMode=4"}},
    {"linearisation-cylinder", "horizontal cylinder", {"parLinearisation=20"}},
    {"linearisation-manual", "manual table", {"parLinearisation=240"}},
    {"linearisation-semi-automatic", "semi-automatic table", {"parLinearisation=241"}},
    {"linearisation-manual-locked", "manual table without access", {"parLinearisation=240", "parOperationCode=0"}},
    {"linearisation-table-on", "table on", {"parLinearisation=1"}},
    {"linearisation-clear-table", "clear the table", {"parLinearisation=242"}},
    {"linearisation-clear-table-online", "clear the table online", {"parLinearisation=242", "IsOnline=1"}},
    {"linearisation-manual-distance-unit",
     "manual table, level in the distance unit",
     {"parLinearisation=240", "parLevelUllageMode=1"}},
    {"table-modified-online", "points of the table changed, online", {"parLocalTableModified=5", "IsOnline=1"}},
    {"target-man", "the output block's target mode is manual", {"func1_AI_target_mode=16"}},
    {"quality-good", "good qualities", {"func1_AI_out_status_quality=32", "func1_AI_simulate_status_quality=32"}},
    {"quality-good-cascade",
     "good cascade qualities",
     {"func1_AI_out_status_quality=48", "func1_AI_simulate_status_quality=48"}},
    {"software-old", "software V01.01", {"parSoftwareVersion=1"}},
    {"software-unknown", "an unknown software version", {"parSoftwareVersion=0"}},
    {"software-old-service", "software V01.01 with service access", {"parSoftwareVersion=1", "parOperationCode=40739"}},
    {"software-unknown-service",
     "an unknown software version with service access",
     {"parSoftwareVersion=0", "parOperationCode=40739"}},
    {"tank-bypass", "a bypass", {"parTankShape=2"}},
    {"tank-stilling-well", "a stilling well", {"parTankShape=3"}},
    {"lost-echo-ramp", "a ramp on a lost echo", {"parReactionLostEcho=2"}},
    {"feet-fractions", "lengths in feet and fractions", {"parFormatDisplay_ft=1"}},
    {"check-distance-ok", "the distance checked and right", {"parCheckDistance=0"}},
    {"check-distance-too-small", "the distance checked and too small", {"parCheckDistance=1"}},
    {"check-distance-manual", "the distance entered", {"parCheckDistance=240"}},
    {"check-distance-manual-locked",
     "the distance entered, without access",
     {"parCheckDistance=240", "parOperationCode=0"}},
    {"simulate-level", "a simulated level", {"parSimulation=1"}},
    {"simulate-volume", "a simulated volume", {"parSimulation=2"}},
    {"main-value-display", "the display value as the main value", {"parPASelectMainValue=1"}},
    {"fail-safe-default", "the fail-safe default value", {"func1_AI_FSafeType=0"}},
    {"operation-whg", "overfill protection", {"parOperationMode=1"}},
    {"slots-protected",
     "protected slots",
     {"_KVRGSD_ChannelProtectionSlot01=1", "_KVRGSD_ChannelProtectionSlot02=1", "_KVRGSD_ChannelProtectionSlot03=1"}},
    {"output-unit-textual",
     "an output unit that the user names",
     {"func1_AI_out_unit=1995", "func1_AI_out_unit_text=t/h"}},
    {"decimal-point-0", "no decimals in the output", {"func1_AI_out_decimal_point=0"}},
    {"decimal-point-7", "seven decimals in the output", {"func1_AI_out_decimal_point=7"}},
    {"decimal-point-other", "a decimal point outside the list", {"func1_AI_out_decimal_point=8"}},
    {"output-large", "an output of more than nine digits", {"func1_AI_out_value_DIAGNOSTIC=-12345678901"}},
    {"alarm-limits-small",
     "alarm limits of few digits",
     {"func1_AI_hi_hi_lim=90", "func1_AI_hi_lim=80", "func1_AI_lo_lim=20", "func1_AI_lo_lo_lim=10",
      "func1_AI_alarm_hys=2"}},
    {"decimals-0", "no decimals in the measured value", {"parNoOfDecimals=0"}},
    {"decimals-1", "one decimal in the measured value", {"parNoOfDecimals=1"}},
    {"decimals-3", "three decimals in the measured value", {"parNoOfDecimals=3"}},
    {"customer-unit-litre", "litres as the customer unit", {"parCustomerUnit=1038"}},
    {"customer-unit-other", "a customer unit outside the list", {"parCustomerUnit=1"}},
    {"max-distance", "another measuring distance", {"parAbsMaxMessDist=40.5"}},
    {"process-calm", "a calm surface", {"parProcessCondition=1"}},
    {"process-fast", "a fast change", {"parProcessCondition=4"}},
    {"process-unfiltered", "no filter", {"parProcessCondition=5"}},
};

// What the user enters when a method asks: a reset code.
constexpr int input = 2;

template <class... Parts>
std::string joined(const Parts&... parts) {
    std::string result;
    (result += ... += parts);
    return result;
}

// The answers of kvrhost, one value a line. An empty list or object gets a line too, so that nothing vanishes.
void flatten(const Json& value, const std::string& path, std::vector<std::string>& lines) {
    if (value.is_object() && !value.empty()) {
        for (const auto& [key, member] : value.items()) {
            flatten(member, path.empty() ? key : joined(path, ".", key), lines);
        }
    } else if (value.is_array() && !value.empty()) {
        for (std::size_t index = 0; index < value.size(); ++index) {
            flatten(value[index], joined(path, "[", std::to_string(index), "]"), lines);
        }
    } else {
        lines.push_back(path + " = " + value.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

struct Section {
    std::string name;
    std::vector<std::string> lines;
};
using File = std::vector<Section>;
/// By the name of the file, in the order made.
using Files = std::vector<std::pair<std::string, File>>;

Section section(std::string name, const Json& report) {
    Section result{std::move(name), {}};
    flatten(report, "", result.lines);
    return result;
}

std::string text(const File& file) {
    std::string result;
    for (const Section& part : file) {
        result += result.empty() ? "" : "\n";
        result += "[" + part.name + "]\n";
        for (const std::string& line : part.lines) {
            result += line + "\n";
        }
    }
    return result;
}

File parse(const std::string& text) {
    File file;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            file.push_back({line.substr(1, line.size() - 2), {}});
        } else if (!line.empty()) {
            if (file.empty()) {
                file.push_back({"", {}});
            }
            file.back().lines.push_back(line);
        }
    }
    return file;
}

/// A host in this state. Settings come before the defaults, as with kvrhost.
struct StateHost {
    StateHost(const standin::LoadedModule& module, const State& state) : host(module) {
        for (const char* setting : state.settings) {
            standin::applySetting(host, setting);
        }
        host.takeDefaults();
        for (const long id : host.itemIds()) {
            if (host.registered(id).getKind() == ddKindVariable) {
                values.emplace_back(id, host.value(id));
            }
        }
    }

    /// A method may save values; the next one starts from the state again.
    void restore() {
        for (const auto& [id, value] : values) {
            host.setValue(id, value);
        }
    }

    MemoryHost host;
    std::vector<std::pair<long, CDDCommonVariant>> values;
};

std::string nameOf(const MemoryHost& host, long id) { return host.registered(id).getcDefinition()->getName().ptr(); }

File showFile(MemoryHost& host) {
    File file;
    for (const long id : host.itemIds()) {
        file.push_back(section(nameOf(host, id), standin::itemReport(host, id)));
    }
    return file;
}

File runFile(StateHost& state) {
    MemoryHost& host = state.host;
    File file;
    const auto run = [&](long method, const std::string& how, const standin::MethodScenario& scenario, bool ignore) {
        state.restore();
        Json report = standin::runReport(host, method, scenario, ignore);
        file.push_back(section(nameOf(host, method) + " | " + how, report));
        return report;
    };
    for (const long id : host.itemIds()) {
        if (host.registered(id).getKind() != ddKindMethod) {
            continue;
        }
        const Json plain = run(id, "plain", {}, false);
        run(id, "input " + std::to_string(input), {.input = input, .failingCommand = {}}, false);
        const auto sent = std::ranges::find_if(plain["operations"], [](const Json& operation) {
            return operation.contains("read") || operation.contains("write");
        });
        if (sent != plain["operations"].end()) {
            const std::string command = sent->contains("read") ? (*sent)["read"] : (*sent)["write"];
            const standin::MethodScenario failing{.input = {}, .failingCommand = *host.findItem(command)};
            run(id, "fail " + command, failing, false);
            run(id, "fail " + command + ", ignore abort", failing, true);
        }
    }
    return file;
}

File registryFile(const MemoryHost& host) {
    const Json report = standin::registryReport(host);
    File file;
    for (const Json& object : report["objects"]) {
        file.push_back(section("object " + object["name"].get<std::string>(), object));
    }
    std::map<std::string, int> seen;
    for (const Json& transaction : report["transactions"]) {
        const std::string command = transaction["command"];
        const int count = ++seen[command];
        file.push_back(
            section("transaction " + command + (count > 1 ? " #" + std::to_string(count) : ""), transaction));
    }
    file.push_back(section("variableSets", report["variableSets"]));
    return file;
}

File informationFile(const standin::LoadedModule& module) {
    Json report = standin::informationReport(module);
    // These depend on where the module lies.
    report.erase("moduleBasePath");
    report.erase("modulePath");
    return {section("info", report)};
}

File stateFile() {
    File file;
    for (const State& state : states) {
        Json report = {{"why", state.why}, {"settings", Json::array()}};
        for (const char* setting : state.settings) {
            report["settings"].push_back(setting);
        }
        file.push_back(section(state.name, report));
    }
    return file;
}

/// The sections of `file` that are not in `base` as they stand there.
File changedOnly(const File& file, const File& base) {
    std::map<std::string, const Section*> byName;
    for (const Section& part : base) {
        byName[part.name] = &part;
    }
    File changed;
    for (const Section& part : file) {
        const auto found = byName.find(part.name);
        if (found == byName.end() || found->second->lines != part.lines) {
            changed.push_back(part);
        }
    }
    return changed;
}

struct Variation {
    std::set<std::string> read;
    std::set<std::string> varied;
    std::vector<std::string> unchanged;
};

void noteReads(const File& show, std::set<std::string>& read) {
    for (const Section& part : show) {
        for (const std::string& line : part.lines) {
            if (line.starts_with("reads[") || line.starts_with("validityReads[")) {
                const std::size_t start = line.find("= \"") + 3;
                read.insert(line.substr(start, line.size() - start - 1));
            }
        }
    }
}

Files produce(Variation& variation) {
    const standin::LoadedModule module;
    Files files = {{"states.txt", stateFile()}};
    File baseShow;
    File baseRun;
    for (const State& state : states) {
        StateHost host(module, state);
        File show = showFile(host.host);
        File run = runFile(host);
        noteReads(show, variation.read);
        for (const char* setting : state.settings) {
            variation.varied.insert(std::string(setting).substr(0, std::string(setting).find('=')));
        }
        if (&state == &states.front()) {
            baseShow = show;
            baseRun = run;
            files.emplace_back("registry.txt", registryFile(host.host));
            files.emplace_back("info.txt", informationFile(module));
        } else {
            show = changedOnly(show, baseShow);
            run = changedOnly(run, baseRun);
            if (show.empty() && run.empty()) {
                variation.unchanged.emplace_back(state.name);
            }
        }
        if (!show.empty()) {
            files.emplace_back("show/" + std::string(state.name) + ".txt", std::move(show));
        }
        if (!run.empty()) {
            files.emplace_back("run/" + std::string(state.name) + ".txt", std::move(run));
        }
    }
    return files;
}

/// A state that changes nothing, or a variable that some item reads and no state varies, means a wrong state list.
bool coversEveryRead(const Variation& variation) {
    bool covered = true;
    for (const std::string& state : variation.unchanged) {
        std::cerr << "state " << state << " changes nothing\n";
        covered = false;
    }
    for (const std::string& variable : variation.read) {
        if (!variation.varied.contains(variable)) {
            std::cerr << "no state varies " << variable << ", which is read\n";
            covered = false;
        }
    }
    return covered;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

/// "base (show)" for show/base.txt; "info" for info.txt.
std::string stateOf(const std::string& file) {
    const std::size_t slash = file.find('/');
    return slash == std::string::npos
               ? file.substr(0, file.find('.'))
               : file.substr(slash + 1, file.find('.') - slash - 1) + " (" + file.substr(0, slash) + ")";
}

std::string keyOf(const std::string& line) { return line.substr(0, line.find(" = ")); }
std::string valueOf(const std::string& line) {
    const std::size_t separator = line.find(" = ");
    return separator == std::string::npos ? line : line.substr(separator + 3);
}

class Differences {
public:
    static constexpr int shown = 10;

    void add(const std::string& message) {
        if (count++ < shown) {
            std::cout << message << '\n';
        }
    }
    int total() const { return count; }

private:
    int count = 0;
};

void compareSection(const std::string& where, const Section& approved, const Section& now, Differences& out) {
    const std::size_t common = std::min(approved.lines.size(), now.lines.size());
    for (std::size_t index = 0; index < common; ++index) {
        const std::string& before = approved.lines[index];
        const std::string& after = now.lines[index];
        if (before == after) {
            continue;
        }
        if (keyOf(before) != keyOf(after)) {
            out.add(joined(where, ": approved has ", before, ", now ", after));
            return;  // the lines after it have likely moved
        }
        out.add(joined(where, ", ", keyOf(before), ": approved ", valueOf(before), ", now ", valueOf(after)));
    }
    if (approved.lines.size() > common) {
        out.add(where + ": approved has " + approved.lines[common] + ", now nothing");
    } else if (now.lines.size() > common) {
        out.add(where + ": approved has nothing, now " + now.lines[common]);
    }
}

void compareFile(const std::string& name, const File& approved, const File& now, Differences& out) {
    const std::string state = stateOf(name);
    // Another state than the base holds only what differs from the base.
    const bool againstBase = name.find('/') != std::string::npos && !name.ends_with("/base.txt");
    std::map<std::string, const Section*> approvedByName;
    for (const Section& part : approved) {
        approvedByName[part.name] = &part;
    }
    std::set<std::string> nowNames;
    for (const Section& part : now) {
        nowNames.insert(part.name);
        const auto found = approvedByName.find(part.name);
        if (found == approvedByName.end()) {
            out.add(joined(state, ", ", part.name,
                           againstBase ? ": now differs from the base, and did not" : ": not approved"));
        } else {
            compareSection(state + ", " + part.name, *found->second, part, out);
        }
    }
    for (const Section& part : approved) {
        if (!nowNames.contains(part.name)) {
            out.add(joined(state, ", ", part.name,
                           againstBase ? ": differed from the base, and now does not" : ": approved, now missing"));
        }
    }
    if (out.total() == 0) {
        for (std::size_t index = 0; index < std::min(approved.size(), now.size()); ++index) {
            if (approved[index].name != now[index].name) {
                out.add(state + ": approved has " + approved[index].name + " where now " + now[index].name + " is");
                break;
            }
        }
    }
}

int check(const std::filesystem::path& folder, const Files& files) {
    Differences differences;
    std::set<std::string> found;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                found.insert(entry.path().lexically_relative(folder).generic_string());
            }
        }
    } else {
        differences.add(folder.generic_string() + " is no folder");
    }
    std::set<std::string> made;
    for (const auto& [name, file] : files) {
        made.insert(name);
        if (!found.contains(name)) {
            differences.add(stateOf(name) + ": " + name + " is made now, but not approved");
        } else {
            compareFile(name, parse(readFile(folder / name)), file, differences);
        }
    }
    for (const std::string& name : found) {
        if (!made.contains(name)) {
            differences.add(stateOf(name) + ": " + name + " is approved, but not made now");
        }
    }
    if (differences.total() > 0) {
        std::cout << differences.total() << " differences from the approved output in " << folder.generic_string()
                  << (differences.total() > Differences::shown
                          ? ", the first " + std::to_string(Differences::shown) + " shown"
                          : "")
                  << ". If the change is meant, run scripts/approve and read its diff.\n";
        return 1;
    }
    std::cout << files.size() << " files as approved\n";
    return 0;
}

void write(const std::filesystem::path& folder, const Files& files) {
    for (const auto& [name, file] : files) {
        const std::filesystem::path path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << text(file);
        if (!out.flush()) {
            throw std::runtime_error("can't write " + path.generic_string());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 2 || (arguments[0] != "write" && arguments[0] != "check")) {
        std::cerr << "usage: approval write|check DIR\n";
        return 2;
    }
    try {
        Variation variation;
        const Files files = produce(variation);
        if (arguments[0] == "write") {
            write(arguments[1], files);
            return coversEveryRead(variation) ? 0 : 1;
        }
        return check(arguments[1], files);
    } catch (const std::exception& error) {
        std::cerr << "approval: " << error.what() << '\n';
        return 1;
    }
}
