// The manufacturer of the device. The names and their codes are invented, not officially assigned.

#include <algorithm>
#include <functional>

#include "items/common/choices.h"
#include "items/common/identity.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

constexpr char holderOfThreeCodes[] = "Azhervane Regeltechnik";

constexpr Enumerator manufacturers[] = {
    {1, "Quorvath Instruments"},
    {2, "Zelbrunn Process Systems"},
    {3, "Tavrisko Mesures"},
    {4, "Murnhaldt Controls"},
    {5, "Ixovarre Analytik"},
    {6, "Dralmuth Actuators"},
    {7, "Pelquorin Sensori"},
    {8, "Vosketh Mesures"},
    {9, "Hulvarne Controls"},
    {10, "Brezzolat Analytik"},
    {11, "Yarnezhol Actuators"},
    {12, "Olthessa Sensori"},
    {13, "Crevandry Regeltechnik"},
    {14, "Jorzhelm Messtechnik"},
    {15, "Nuvrakis Analytik"},
    {16, "Skeldravo Actuators"},
    {17, "Wemmerlund Sensori"},
    {18, "Fyrnacht Regeltechnik"},
    {19, "Ghalvorix Messtechnik"},
    {20, "Ulbrenna Valves"},
    {21, "Teskavir Electronics"},
    {22, "Lomzavrik Sensori"},
    {23, holderOfThreeCodes},
    {24, "Rindavolt Messtechnik"},
    {25, "Kesmoraq Valves"},
    {26, "Ebbrolith Electronics"},
    {27, "Plovanesk Automation"},
    {28, "Drusqueline Flow"},
    {29, "Havrotek Messtechnik"},
    {30, "Zinquarro Valves"},
    {31, "Molvestrin Electronics"},
    {32, "Cauldrevi Automation"},
    {33, "Ormizhan Flow"},
    {34, "Thessovik Instruments"},
    {35, "Bralquenne Process Systems"},
    {36, "Sovrenkal Electronics"},
    {37, "Ivrathorn Automation"},
    {38, "Gundrevall Flow"},
    {39, "Nezhavor Instruments"},
    {40, "Welzhorin Process Systems"},
    {41, "Jaskovrin Mesures"},
    {42, "Pruvanneth Controls"},
    {43, "Elzomark Flow"},
    {44, "Torquelvin Instruments"},
    {45, "Fennozar Process Systems"},
    {46, "Kruvelith Mesures"},
    {47, "Yolbrecht Controls"},
    {48, "Marzuvene Analytik"},
    {49, "Dovrask Actuators"},
    {50, "Ashquellon Process Systems"},
    {51, "Vintrazzo Mesures"},
    {52, "Hesperquill Controls"},
    {53, "Lurvanox Analytik"},
    {54, "Trebbizhal Actuators"},
    {55, "Oskavrenn Sensori"},
    {56, "Quillomarth Regeltechnik"},
    {57, "Zarnebruck Controls"},
    {58, holderOfThreeCodes},
    {59, "Imbrevash Analytik"},
    {60, "Corzavell Actuators"},
    {61, "Snelvadorn Sensori"},
    {62, "Ruvquarth Regeltechnik"},
    {63, "Belzovrin Messtechnik"},
    {64, "Gravzelun Valves"},
    {65, "Nyssovald Actuators"},
    {66, "Ptolvane Sensori"},
    {67, "Ekkravon Regeltechnik"},
    {68, "Wrenzavik Messtechnik"},
    {69, "Malquorre Valves"},
    {70, "Uvrellin Electronics"},
    {71, "Tjolvask Automation"},
    {72, "Farquevin Regeltechnik"},
    {73, "Dezzomir Messtechnik"},
    {74, "Holquenbach Valves"},
    {75, "Sarvixen Electronics"},
    {76, "Krovantel Automation"},
    {77, "Ambrezhul Flow"},
    {78, "Lessovrak Instruments"},
    {79, "Vurnezzi Valves"},
    {80, "Ondravesk Electronics"},
    {81, "Jelquarn Automation"},
    {82, "Brisvolden Flow"},
    {identity::manufacturerCode, identity::manufacturerName},
    {84, "Thurvazek Instruments"},
    {85, "Ixmarrow Process Systems"},
    {86, "Galvequin Mesures"},
    {87, "Pernozzal Automation"},
    {88, "Rhovastin Flow"},
    {89, "Cuzzavere Instruments"},
    {90, "Yevrondal Process Systems"},
    {91, "Stolvrenne Mesures"},
    {92, "Mirvazhen Controls"},
    {93, "Aldrovex Analytik"},
    {94, "Nokvarell Instruments"},
    {95, "Wulzendorp Process Systems"},
    {96, "Esquivorn Mesures"},
    {97, holderOfThreeCodes},
    {98, "Druvanesse Controls"},
    {99, "Kelzhavar Analytik"},
    {100, "Fiorvazzo Actuators"},
    {101, "Oblenquar Sensori"},
    {102, "Tzarvelin Mesures"},
    {103, "Hymbrask Controls"},
    {104, "Voldrequin Analytik"},
    {105, "Sulvazhen Actuators"},
    {106, "Lirquandt Sensori"},
    {107, "Pazzovrek Regeltechnik"},
    {108, "Grenquivar Messtechnik"},
    {109, "Umbrazell Analytik"},
    {110, "Norzquell Actuators"},
    {111, "Bexovrande Sensori"},
    {112, "Ravquellin Regeltechnik"},
    {113, "Zhulmarek Messtechnik"},
    reserved::notUsed,
    reserved::none,
    reserved::unknown,
    reserved::special,
};
static_assert(std::ranges::adjacent_find(manufacturers, std::greater_equal(), &Enumerator::value) ==
                  std::end(manufacturers),
              "the codes ascend, and none repeats");

}  // namespace

void calculate_phys_device_man_id(Variable& v) {
    v.label("Manufacturer  |de|Hersteller  |fr|Constructeur  |it|Costruttore  |es|Fabricante")
        .help("References a specific manufacturer, which is usually a company name,   that is responsible for the "
              "manufacture of this Field Device.  "
              "|de|Nennt den Hersteller dieses Feldgerätes, in der Regel mit seinem Firmennamen.  "
              "|fr|Désigne le constructeur de cet appareil de terrain, en général par le nom de sa société.  "
              "|it|Indica il costruttore di questo apparecchio da campo, di norma con il nome dell'azienda.  "
              "|es|Indica el fabricante de este aparato de campo, normalmente por el nombre de la empresa.")
        .classes(ddVarClassContained)
        .enumerated(2, std::rbegin(manufacturers)->value)
        .defaultValue(identity::manufacturerCode)
        .enumerators(manufacturers)
        .readOnly();
}

}  // namespace kvr
