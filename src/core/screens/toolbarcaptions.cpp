#include "screens/toolbarcaptions.h"

namespace {

// Soft hyphens (U+00AD) and zero-width spaces (U+200B, Thai has no spaces) mark
// where a caption may break when the button is narrow.
// Rows: button positions; columns: Polish, English, Russian, Italian, German,
// Thai, Turkish, Spanish, Portuguese.
const char* const kCaptions[kToolBarButtons][kToolBarSets] = {
    {"Ustawienia", "Settings", "Настройки", "Imposta\u00ADzioni", "Einstel\u00ADlungen", "ตั้งค่า",
     "Ayarlar", "Ajustes", "Configu\u00ADrações"},
    {"Wyświetlacz", "Display", "Дисплей", "Display", "Anzeige", "แสดงผล", "Gösterge",
     "Pantalla", "Mostrador"},
    {"Auto\u00ADkalibracja", "Auto-calibration", "Авто\u00ADкалибровка", "Auto\u00ADcalibrazione",
     "Auto\u00ADkalibrierung", "ปรับเทียบ\u200Bอัตโนมัติ", "Otomatik kalibras\u00ADyon", "Auto\u00ADcalibración",
     "Auto\u00ADcalibração"},
    {"Tworzenie mapy", "Map creation", "Создание карты", "Creazione mappa", "Kennfeld erstellen",
     "สร้าง\u200Bแผนที่", "Harita oluşturma", "Crear mapa", "Criar mapa"},
    {"Korekty", "Corrections", "Коррекции", "Correzioni", "Korrekturen", "ค่าแก้ไข",
     "Düzeltmeler", "Correc\u00ADciones", "Correções"},
    {"Korekta mapy", "Map correction", "Коррекция карты", "Correzione mappa",
     "Kennfeld\u00ADkorrektur", "แก้ไข\u200Bแผนที่", "Harita düzeltme", "Corrección del mapa",
     "Correção do mapa"},
    {"Czujnik paliwa", "Fuel sensor", "Датчик уровня", "Sensore livello", "Füllstands\u00ADgeber",
     "เซ็นเซอร์\u200Bระดับ\u200Bเชื้อเพลิง", "Yakıt sensörü", "Sensor de nivel", "Sensor de nível"},
    {"Kody błędów", "Error codes", "Коды ошибок", "Codici errore", "Fehlercodes",
     "รหัส\u200Bข้อผิดพลาด", "Hata kodları", "Códigos de error", "Códigos de erro"},
    {"Serwis", "Service", "Сервис", "Assistenza", "Service", "บริการ", "Servis", "Servicio",
     "Serviço"},
    {"Informacje", "Information", "Информация", "Informa\u00ADzioni", "Information", "ข้อมูล",
     "Bilgi", "Información", "Informação"},
    {"Ustawienia fabryczne", "Factory settings", "Заводские настройки",
     "Imposta\u00ADzioni di fabbrica", "Werks\u00ADeinstellungen", "ค่าจาก\u200Bโรงงาน", "Fabrika ayarları",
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
