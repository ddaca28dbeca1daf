#include "standin/kvrhost/menu_tree.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <sstream>

#include "library/menu.h"
#include "library/relation.h"
#include "library/variable.h"
#include "standin/kvrhost/encoding.h"
#include "standin/kvrhost/reports.h"

namespace standin {
namespace {

constexpr std::size_t markerLength = 4;  // "|de|"

/// The text from `start` to the next marker, without the blanks around it.
std::string textFrom(const std::string& text, std::size_t start) {
    const std::string section = text.substr(start, text.find('|', start) - start);
    const std::size_t first = section.find_first_not_of(' ');
    return first == std::string::npos ? "" : section.substr(first, section.find_last_not_of(' ') - first + 1);
}

std::string textBehindMarker(const std::string& text, const std::string& language) {
    const std::size_t marker = text.find('|' + language + '|');
    return marker == std::string::npos ? "" : textFrom(text, marker + markerLength);
}

/// Formats are like printf's, mostly without the '%'. Their width is of no use in a tree.
std::string formatNumber(double number, const std::string& format) {
    std::ostringstream text;
    if (format.ends_with('f') || format.ends_with('g') || format.ends_with('G')) {
        if (const std::size_t point = format.find('.'); point != std::string::npos) {
            text.precision(std::strtol(&format[point + 1], nullptr, 10));
        }
        text << (format.ends_with('f') ? std::fixed : std::defaultfloat)
             << (format.ends_with('G') ? std::uppercase : std::nouppercase);
    } else {
        text.precision(15);
    }
    text << number;
    return text.str();
}

class TreePrinter {
public:
    TreePrinter(MemoryHost& source, std::string chosenLanguage, std::ostream& target)
        : host(source), language(std::move(chosenLanguage)), out(target) {
        for (const long id : host.itemIds()) {
            if (host.registered(id).getKind() == ddKindUnit) {
                noteUnitRelation(static_cast<const CDDUnit&>(*host.calculate(id)));
            }
        }
    }

    void print(const CDDMenuItem& entry, std::size_t depth, bool isInReadOnlyMenu) {
        const long id = entry.getcDefinition()->getID();
        const std::unique_ptr<CDDObject> object = host.calculate(id);
        const bool isReadOnly = isInReadOnlyMenu || entry.getQualification() == ddQualificationReadOnly;

        out << std::string(2 * depth, ' ') << labelOf(entry, *object);
        if (const auto* variable = dynamic_cast<const CDDVariable*>(object.get())) {
            printVariable(*variable, isReadOnly);
        }
        out << '\n';

        const auto* menu = dynamic_cast<const CDDMenu*>(object.get());
        if (menu == nullptr || !menu->getAttributes().items) {
            return;
        }
        for (const CDDMenuItem& child : menu->getAttributes().items->getEntries()) {
            CalculationContext context;
            if (host.validity(child.getcDefinition()->getID(), context).value_or(true)) {
                print(child, depth + 1, isReadOnly);
            }
        }
    }

private:
    void noteUnitRelation(const CDDUnit& relation) {
        if (relation.getUnit() && relation.getReread() != nullptr) {
            for (const CDDDefinition& variable : relation.getReread()->getEntries()) {
                unitVariables.emplace(variable.getID(), relation.getUnit()->getID());
            }
        }
    }

    std::string translate(const CStrPP& text) const { return inLanguage(toUtf8(text), language); }

    /// The entry's own text comes before the item's label; the name stands in where both are blank.
    std::string labelOf(const CDDMenuItem& entry, const CDDObject& object) const {
        std::string label = translate(entry.getDescription());
        if (const auto* labelled = dynamic_cast<const CDDLabelledObject*>(&object);
            label.empty() && labelled != nullptr) {
            label = translate(labelled->getTexts().label.value_or(""));
        }
        return label.empty() ? toUtf8(object.getcDefinition()->getName()) : label;
    }

    void printVariable(const CDDVariable& variable, bool isReadOnlyEntry) {
        out << ':';
        for (const std::string& part : {valueOf(variable), unitOf(variable)}) {
            out << (part.empty() ? "" : " ") << part;
        }
        const auto& handling = variable.getAttributes().handling;
        if (isReadOnlyEntry || (handling && !handling->has(ddHandlingWrite))) {
            out << " [read-only]";
        }
    }

    std::string valueOf(const CDDVariable& variable) const {
        const CDDType::Attributes& type = variable.getAttributes().type->getAttributes();
        const CDDCommonVariant& value = host.value(variable.getcDefinition()->getID());
        if (type.type == ddTypeString) {
            return toUtf8(value.getString());
        }
        for (const CDDEnumerator& enumerator : type.enumerators.getEntries()) {
            if (value == CDDCommonVariant(enumerator.getValue())) {
                return translate(enumerator.getDescription());
            }
        }
        const std::string bits = namesOfBits(type.bitEnumerators, value.getDouble());
        return !bits.empty() ? bits : formatNumber(value.getDouble(), type.displayFormat.value_or("").ptr());
    }

    std::string namesOfBits(const CDDBitEnumeratorSet& bits, double value) const {
        const auto pattern = static_cast<std::uint32_t>(std::llround(value));
        std::uint32_t unnamed = pattern;
        std::string names;
        for (const CDDBitEnumerator& bit : bits.getEntries()) {
            const auto mask = static_cast<std::uint32_t>(bit.getValue());
            if (mask == 0 ? pattern == 0 : (pattern & mask) != 0) {
                names += (names.empty() ? "" : ", ") + translate(bit.getDescription());
                unnamed &= ~mask;
            }
        }
        return names.empty() || unnamed == 0 ? names : names + ", " + std::to_string(unnamed);
    }

    std::string unitOf(const CDDVariable& variable) const {
        if (const std::optional<CStrPP>& unit = variable.getAttributes().constantUnit) {
            return translate(*unit);
        }
        const auto related = unitVariables.find(variable.getcDefinition()->getID());
        return related == unitVariables.end()
                   ? ""
                   : valueOf(static_cast<const CDDVariable&>(*host.calculate(related->second)));
    }

    MemoryHost& host;
    std::string language;
    std::ostream& out;
    /// Leads from a variable to the one that holds its unit. Of two relations, the first counts.
    std::map<long, long> unitVariables;
};

}  // namespace

std::string inLanguage(const std::string& text, const std::string& language) {
    if (std::string chosen = textBehindMarker(text, language); !chosen.empty()) {
        return chosen;
    }
    // Some texts have no default, and mark their English instead.
    const std::string standard = textFrom(text, 0);
    return standard.empty() ? textBehindMarker(text, "en") : standard;
}

std::set<std::string> textLanguages(MemoryHost& host) {
    std::set<std::string> languages = {"en"};
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    for (const long id : host.itemIds()) {
        for (const Json& value : attributeReport(*host.calculate(id)).flatten()) {
            if (!value.is_string()) {
                continue;
            }
            // Texts and markers take turns, so a word between two bars ("|es|no|it|no") is a text.
            const auto& text = value.get_ref<const std::string&>();
            for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', bar + markerLength)) {
                if (bar + markerLength <= text.size() && text[bar + markerLength - 1] == '|' &&
                    isLetter(text[bar + 1]) && isLetter(text[bar + 2])) {
                    languages.insert(text.substr(bar + 1, 2));
                }
            }
        }
    }
    return languages;
}

void printMenuTree(MemoryHost& host, long menu, const std::string& language, std::ostream& out) {
    TreePrinter(host, language, out).print(CDDMenuItem(*host.registered(menu).getcDefinition()), 0, false);
}

}  // namespace standin
