#include "screens/toolbarcaptions.h"

namespace {

// Rows: button positions; columns: Polish, English, Russian, Italian, German,
// Thai, Turkish, Spanish, Portuguese.
const char* const kCaptions[kToolBarButtons][kToolBarSets] = {
    {"Ustawienia", "Settings", "Настройки", "Impostazioni", "Einstellungen", "ตั้งค่า",
     "Ayarlar", "Ajustes", "Configurações"},
    {"Wyświetlacz", "Display", "Дисплей", "Display", "Anzeige", "แสดงผล", "Gösterge",
     "Pantalla", "Mostrador"},
    {"Autokalibracja", "Auto-calibration", "Автокалибровка", "Autocalibrazione",
     "Autokalibrierung", "ปรับเทียบอัตโนมัติ", "Otomatik kalibrasyon", "Autocalibración",
     "Autocalibração"},
    {"Tworzenie mapy", "Map creation", "Создание карты", "Creazione mappa", "Kennfeld erstellen",
     "สร้างแผนที่", "Harita oluşturma", "Crear mapa", "Criar mapa"},
    {"Korekty", "Corrections", "Коррекции", "Correzioni", "Korrekturen", "ค่าแก้ไข",
     "Düzeltmeler", "Correcciones", "Correções"},
    {"Korekta mapy", "Map correction", "Коррекция карты", "Correzione mappa",
     "Kennfeldkorrektur", "แก้ไขแผนที่", "Harita düzeltme", "Corrección del mapa",
     "Correção do mapa"},
    {"Czujnik paliwa", "Fuel sensor", "Датчик уровня", "Sensore livello", "Füllstandsgeber",
     "เซ็นเซอร์ระดับเชื้อเพลิง", "Yakıt sensörü", "Sensor de nivel", "Sensor de nível"},
    {"Kody błędów", "Error codes", "Коды ошибок", "Codici errore", "Fehlercodes",
     "รหัสข้อผิดพลาด", "Hata kodları", "Códigos de error", "Códigos de erro"},
    {"Serwis", "Service", "Сервис", "Assistenza", "Service", "บริการ", "Servis", "Servicio",
     "Serviço"},
    {"Informacje", "Information", "Информация", "Informazioni", "Information", "ข้อมูล",
     "Bilgi", "Información", "Informação"},
    {"Ustawienia fabryczne", "Factory settings", "Заводские настройки",
     "Impostazioni di fabbrica", "Werkseinstellungen", "ค่าจากโรงงาน", "Fabrika ayarları",
     "Ajustes de fábrica", "Config. de fábrica"},
};

}  // namespace

int toolBarSetForLanguage(int language) {
    return language >= 0 && language < kToolBarSets ? language : 1;
}

std::string toolBarCaption(int set, int position) {
    if (set < 0 || set >= kToolBarSets || position < 0 || position >= kToolBarButtons)
        return {};
    return kCaptions[position][set];
}
