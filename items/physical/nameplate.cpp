// What identifies one transmitter: the maker's designations, and the user's own notes.

#include "items/common/identity.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

void userText(Variable& v, const char* label) {
    v.label(label)
        .help("Text that is associated with the Field Device. The user can choose it freely.  "
              "|de|Text, der dem Feldgerät zugeordnet ist. Der Anwender kann ihn frei wählen.  "
              "|fr|Texte associé à l'appareil de terrain. L'utilisateur peut le choisir librement.  "
              "|it|Testo associato all'apparecchio da campo. L'utente può sceglierlo liberamente.  "
              "|es|Texto asociado al aparato de campo. El usuario puede elegirlo libremente.")
        .classes(ddVarClassContained)
        .string(32)
        .defaultValue("")
        .readWrite();
}

void designation(Variable& v, const char* label, const char* name) {
    v.label(label).classes(ddVarClassLocal).enumerated(1, {{0, name}}).readOnly();
}

}  // namespace

void calculate_phys_device_id(Variable& v) {
    v.label("Product designation  |de|Produktname  |fr|Nom de l'appareil  |it|Nome prodotto  |es|Nombre del aparato")
        .help("References the type of Field Device, usually an advertised model   number, that is unique to a single "
              "manufacturer.  "
              "|de|Nennt den Typ des Feldgerätes, in der Regel die Modellnummer, die beim Hersteller eindeutig ist.  "
              "|fr|Désigne le type de l'appareil de terrain, en général par un numéro de modèle unique chez son "
              "constructeur.  "
              "|it|Indica il tipo di apparecchio da campo, di norma con un numero di modello univoco per il "
              "costruttore.  "
              "|es|Indica el tipo de aparato de campo, normalmente por un número de modelo único para su fabricante.")
        .classes(ddVarClassContained)
        .string(16)
        .defaultValue(identity::modelName)
        .readOnly();
}

void calculate_phys_device_ser_num(Variable& v) {
    v.label("Device Serial Num  |de|Geräte-Seriennummer  |fr|Numéro de série de l'appareil  "
            "|it|Numero di serie dell'apparecchio  |es|Número de serie del aparato")
        .help("Uniquely identifies the Field Device.  |de|Kennzeichnet das Feldgerät eindeutig.  "
              "|fr|Identifie l'appareil de terrain de manière unique.  "
              "|it|Identifica in modo univoco l'apparecchio da campo.  "
              "|es|Identifica de forma unívoca el aparato de campo.")
        .classes(ddVarClassContained)
        .string(16)
        .readOnly();
}

void calculate_phys_device_certification(Variable& v) {
    v.label("Device Certification  |de|Zertifikation Gerät  |fr|Certification appareil  "
            "|it|Certificato apparecchio  |es|Certificación del aparato")
        .help("Certification of the device.  |de|Zertifikation des Gerätes.  |fr|Certification de l'appareil.  "
              "|it|Certificato dell'apparecchio  |es|Certificación del aparato.")
        .classes(ddVarClassContained)
        .string(32)
        .defaultValue("CE,NE21, Exmarking see plate")
        .readOnly();
}

void calculate_phys_descriptor(Variable& v) {
    userText(v, "Descriptor  |de|Beschreibung  |fr|Description  |it|Descrizione  |es|Descripción");
}

void calculate_phys_message(Variable& v) {
    userText(v, "Message  |de|Nachricht  |fr|Message  |it|Messaggio  |es|Mensaje");
}

void calculate_phys_install_date(Variable& v) {
    v.label("Installation Date  |de|Einbaudatum  |fr|Date d'installation  |it|Data di installazione  "
            "|es|Fecha de montaje")
        .help("Date, on which the device was installed.  |de|Datum, an dem das Gerät eingebaut wurde.  "
              "|fr|Date d'installation de l'appareil  |it|Data in cui l'apparecchio è stato installato.  "
              "|es|Fecha en que fue montado el aparato.")
        .classes(ddVarClassContained)
        .string(16)
        .defaultValue("01.10.1998")
        .readWrite();
}

void calculate_metaDeviceType_local(Variable& v) {
    designation(v, "|en|Device Type|de|Gerätetyp|fr|Type d'instrument|it|Tipo di dispositivo|es|Tipo de instrumento",
                identity::productName);
}

void calculate_device_type_local(Variable& v) {
    designation(v, "|en|Model|de|Modell|fr|Modèle|it|Modello|es|Modelo", "SLX 7xx");
}

}  // namespace kvr
