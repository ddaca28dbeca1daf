#include "standin/kvrhost/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>
#include <set>

#include "standin/kvrhost/arguments.h"
#include "standin/kvrhost/menu_tree.h"
#include "standin/kvrhost/reports.h"

namespace standin {
namespace {

enum ExitStatus { success = 0, failure = 1, badUsage = 2 };

struct RunOptions {
    std::string method;
    std::optional<std::string> input;
    std::optional<std::string> failingCommand;
    bool ignoreAbort = false;
};

struct Options {
    std::string module;
    std::vector<std::string> settings;
    RunOptions run;
    std::string menu;
    std::string language = "en";
    std::vector<std::string> items;
};

constexpr char setFooter[] =
    "--set gives a value as the device holds it, and runs none of the methods that an edit of the variable would.\n"
    "To see what such a method does, run it with the value: kvrhost run updateParShowAccess --set parOperationCode=40739";

CLI::App* addCommand(CLI::App& app, const char* name, const char* description, Options& options) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("--set", options.settings, "Give a variable a current value; no post-edit method runs")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    command->add_option("--module", options.module, "Load this module instead of the one built with kvrhost")
        ->type_name("PATH");
    command->footer(setFooter);
    return command;
}

void print(std::ostream& out, const Json& report) {
    // A Linux path may hold bytes that are not UTF-8.
    out << report.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

Json showReport(MemoryHost& host, const std::vector<std::string>& words) {
    std::vector<long> ids = words.empty() ? host.itemIds() : std::vector<long>();
    for (const std::string& word : words) {
        ids.push_back(resolveItem(host, word));
    }
    Json reports = Json::array();
    for (const long id : ids) {
        reports.push_back(itemReport(host, id));
    }
    return reports;
}

void addRunOptions(CLI::App* command, RunOptions& options) {
    // Bound directly, an empty word would count as an option that wasn't given.
    const auto storeIn = [](std::optional<std::string>& option) {
        return [&option](const std::string& word) { option = word; };
    };
    command->add_option("METHOD", options.method, "A method's name or ID")->required();
    command
        ->add_option_function<std::string>("--input", storeIn(options.input),
                                           "What the user enters; without it the user cancels")
        ->type_name("N");
    command->add_option_function<std::string>("--fail", storeIn(options.failingCommand), "Let this command fail")
        ->type_name("COMMAND");
    command->add_flag("--ignore-abort", options.ignoreAbort, "Have the method go on after an abort");
}

ExitStatus runMethod(MemoryHost& host, const RunOptions& options, std::ostream& out) {
    const long method = resolveItem(host, options.method, ddKindMethod);
    MethodScenario scenario;
    if (options.input) {
        scenario.input = parseNumber(*options.input);
    }
    if (options.failingCommand) {
        scenario.failingCommand = resolveItem(host, *options.failingCommand, ddKindCommand);
    }
    const Json report = runReport(host, method, scenario, options.ignoreAbort);
    print(out, report);
    return report["result"] < 0 ? failure : success;
}

ExitStatus execute(const std::string& command, const Options& options, std::ostream& out) {
    // On Windows, a path made from plain characters would not read them as UTF-8.
    const std::filesystem::path path = std::u8string(options.module.begin(), options.module.end());
    const LoadedModule module(path.empty() ? LoadedModule::defaultPath() : path);
    MemoryHost host(module);
    for (const std::string& setting : options.settings) {
        applySetting(host, setting);
    }
    host.takeDefaults();

    if (command == "run") {
        return runMethod(host, options.run, out);
    }
    if (command == "menu") {
        if (const std::set<std::string> languages = textLanguages(host); !languages.contains(options.language)) {
            std::string carried;
            for (const std::string& language : languages) {
                carried += (carried.empty() ? "" : ", ") + language;
            }
            throw UsageError("no text carries the language '" + options.language + "'; the texts carry " + carried);
        }
        const std::string menu = options.menu.empty()
                                     ? module.createInformation()->getStandardMenuName(standardMenu::onlineRoot).ptr()
                                     : options.menu;
        printMenuTree(host, resolveItem(host, menu, ddKindMenu), options.language, out);
    } else if (command == "show") {
        print(out, showReport(host, options.items));
    } else if (command == "registry") {
        print(out, registryReport(host));
    } else {
        print(out, informationReport(module));
    }
    return success;
}

}  // namespace

int runCommandLine(std::vector<std::string> arguments, std::ostream& out, std::ostream& err) {
    Options options;
    CLI::App app("Loads the device module and shows what it describes. There is no device behind it.", "kvrhost");
    app.require_subcommand(0, 1);
    app.footer(setFooter);
    CLI::App* menu = addCommand(app, "menu", "A menu as a tree; what kvrhost does without arguments", options);
    menu->add_option("MENU", options.menu, "A menu's name or ID; by default the online root menu");
    menu->add_option("--lang", options.language, "The language of the texts: de, fr, it, es or nl; by default English");
    addCommand(app, "show", "The attributes of these items, or of all", options)
        ->add_option("ITEM", options.items, "An item's name or ID");
    addCommand(app, "registry", "What the module handed to the item registry", options);
    addCommand(app, "info", "The information object and the data categories", options);
    addRunOptions(addCommand(app, "run", "Run a method and show what it did", options), options.run);

    const auto complain = [&](const std::exception& error, ExitStatus status) {
        err << "kvrhost: " << error.what() << '\n';
        return status;
    };
    try {
        std::ranges::reverse(arguments);  // the parser takes them from the back
        app.parse(arguments);
        const ExitStatus status =
            execute(app.get_subcommands().empty() ? "menu" : app.get_subcommands().front()->get_name(), options, out);
        if (!out.flush()) {
            throw std::runtime_error("can't write the output");
        }
        return status;
    } catch (const CLI::Success& help) {
        return app.exit(help, out, err);
    } catch (const CLI::ParseError& error) {
        return complain(error, badUsage);
    } catch (const UsageError& error) {
        return complain(error, badUsage);
    } catch (const std::exception& error) {
        return complain(error, failure);
    }
}

}  // namespace standin
