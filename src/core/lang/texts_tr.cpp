// Turkish texts: the translation of every message and of every window control.
//
// Every entry holds its translation, written as a fitter in a Turkish-speaking
// country would read it: the trade's own words. An empty text ("") would count
// as missing (a message then shows in Polish; a window control raises "Can't
// find language text"). Each entry shows the Polish key (pl) and the English
// translation (en) above it.
//
// Terms used throughout: controller = beyin, device = beyin, reducer =
// regülatör, injector = enjektör, nozzle = meme, map = harita, correction =
// düzeltme, changeover = geçiş, RPM = devir, service = bakım, firmware =
// yazılım; the gas stays "LPG" (suffixes as LPG'ye, which also read right for
// CNG) and seconds are written [sn].
//
// Rules: keep format strings (%d, %.1f, 0x ...), leading and trailing spaces,
// line breaks (\n, \r\n), units (ms, kPa, °C, V, km/h, cm3), and product and
// part names (ORBINA, AEB1050, EEPROM, CAN, RPM, ThreadLib, errLast) as they are.
// Write the gas as "LPG" (or "GPL") wherever the Polish text says LPG: a CNG
// installation shows "CNG" in its place. A text may stay equal to the Polish
// one only where the test lists it as an exception (tests/unit/test_lang_catalogue.cpp).
// Messages are keyed by the msg:: constants of messages.def, controls by table
// and control id (controls.def); a new catalogue entry needs a line here too.

#include "lang/catalogue.h"

namespace {

using namespace msg;
using T = ETextTable;

constexpr SMessageText kMessages[] = {
    // pl: Błąd krytyczny.
    // en: Critical error.
    {kCriticalError, "Kritik hata."},
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {kNoConnection, "BAĞLANTI YOK"},
    // pl: Nawiązanie połączenia z urządzeniem...
    // en: Connecting to the controller...
    {kConnecting, "Beyne bağlanılıyor..."},
    // pl: Wczytywanie ustawień z urządzenia...
    // en: Reading the settings from the controller...
    {kReadingDeviceSettings, "Beyin ayarları okunuyor..."},
    // pl: Nie powiodło się odczytanie wersji urządzenia!
    // en: Could not read the controller version!
    {kVersionReadFailed, "Beyin sürümü okunamadı!"},
    // pl: Nie powiodło się wczytanie ustawień urządzenia!
    // en: Could not read the controller settings!
    {kSettingsReadFailed, "Beyin ayarları okunamadı!"},
    // pl: Nie powiodło się ustawienie urządzenia!
    // en: Could not set up the controller!
    {kDeviceSetupFailed, "Beyin ayarlanamadı!"},
    // pl: Czy chcesz przywrócić ustawienia fabryczne?
    // en: Do you want to restore the factory settings?
    {kFactoryResetQuestion, "Fabrika ayarlarına dönmek istiyor musunuz?"},
    // pl: Przełączenie na benzynę...
    // en: Switching to petrol...
    {kSwitchingToPetrol, "Benzine geçiliyor..."},
    // pl: Resetowanie sterownika LPG...
    // en: Resetting the LPG controller...
    {kResettingController, "LPG beyni resetleniyor..."},
    // pl: Nie powiodło się przełączenie na LPG!
    // en: Could not switch to LPG!
    {kSwitchToLpgFailed, "LPG'ye geçilemedi!"},
    // pl: Nie powiodło się przełączenie na benzynę!
    // en: Could not switch to petrol!
    {kSwitchToPetrolFailed, "Benzine geçilemedi!"},
    // pl: Nie powiodło się przełączenie w tryb AUTO!
    // en: Could not switch to AUTO mode!
    {kSwitchToAutoFailed, "Otomatik moda geçilemedi!"},
    // pl: Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Could not write the settings to the controller!
    {kSettingsWriteFailed, "Ayarlar beyne yazılamadı!"},
    // pl: Nie powiodło się zresetowanie urządzenia!
    // en: Could not reset the controller!
    {kResetFailed, "Beyin resetlenemedi!"},
    // pl: SAVE AS
    // en: Save As
    {kSaveAs, "FARKLI KAYDET"},
    // pl: OPEN
    // en: Open
    {kOpen, "AÇ"},
    // pl: Settings file (*.ssf)|*.ssf|
    // en: Settings file (*.ssf)|*.ssf|
    {kSettingsFileFilter, "Ayar dosyası (*.ssf)|*.ssf|"},
    // pl: Firmware (*.img)|*.img|
    // en: Firmware (*.img)|*.img|
    {kFirmwareFileFilter, "Yazılım (*.img)|*.img|"},
    // pl: Nie można wpisać ustawień do pliku z danymi samochodu
    // en: Cannot write the settings to the vehicle data file
    {kSettingsFileWriteFailed, "Ayarlar araç veri dosyasına yazılamıyor"},
    // pl: Wczytywanie ustawień z pliku
    // en: Loading the settings from the file
    {kLoadingSettingsFromFile, "Ayarlar dosyadan yükleniyor"},
    // pl: Nie można odczytać pliku z ustawieniami
    // en: Cannot read the settings file
    {kSettingsFileReadFailed, "Ayar dosyası okunamıyor"},
    // pl: Wybrany plik nie jest kompletnym plikiem ustawień
    // en: The chosen file is not a complete settings file
    {kNotSettingsFile, "Seçilen dosya eksiksiz bir ayar dosyası değil"},
    // pl: Aktualizowanie firmware sterownika...
    // en: Updating the controller firmware...
    {kUpdatingFirmware, "Beyin yazılımı güncelleniyor..."},
    // pl: Nie powiodło się zaprogramowanie urządzenia!
    // en: Could not program the controller!
    {kProgrammingFailed, "Beyin programlanamadı!"},
    // pl: Wersja sterownika jest nowsza niż wersja pliku firmware.\nCzy chcesz zaprogramować sterownik starszą wersją?
    // en: The controller has newer firmware than the firmware file.\nDo you want to program the controller with the older version?
    {kOlderFirmwareQuestion, "Beyindeki yazılım, yazılım dosyasındakinden daha yeni.\nBeyni eski sürümle programlamak istiyor musunuz?"},
    // pl: Błąd z poza zdefiniowanego zakresu
    // en: Error outside the defined range
    {kErrOutOfRange, "Tanımlı aralık dışında hata"},
    // pl: Operacja nie zaimplementowana
    // en: Operation not implemented
    {kErrNotImplemented, "İşlem uygulanmamış"},
    // pl: Błąd czasu wykonania
    // en: Run-time error
    {kErrRunTime, "Çalışma zamanı hatası"},
    // pl: COM port error - can't open.
    // en: COM port error - can't open.
    {kErrComOpen, "COM port hatası - açılamıyor."},
    // pl: COM port error - can't read/write.
    // en: COM port error - can't read/write.
    {kErrComReadWrite, "COM port hatası - okunamıyor/yazılamıyor."},
    // pl: Błąd biblioteki ThreadLib.
    // en: ThreadLib library error.
    {kErrThreadLib, "ThreadLib kütüphanesi hatası."},
    // pl: Nie można utworzyć wątku.
    // en: Cannot create a thread.
    {kErrThreadCreate, "İş parçacığı oluşturulamıyor."},
    // pl: Language not supported
    // en: Language not supported
    {kErrLangNotSupported, "Dil desteklenmiyor"},
    // pl: Can't find language text
    // en: Can't find language text
    {kErrLangTextMissing, "Dil metni bulunamadı"},
    // pl: Przekroczyłeś dozwolony zakres.
    // en: You have gone beyond the permitted range.
    {kErrRangeExceeded, "İzin verilen aralığı aştınız."},
    // pl: Nie udało się dynamicznie przydzielić pamięci.
    // en: Could not allocate memory.
    {kErrNoMemory, "Bellek ayrılamadı."},
    // pl: Operacja nie zaimplementowana.
    // en: Operation not implemented.
    {kErrNotImplementedDot, "İşlem uygulanmamış."},
    // pl: Operacja zaimplementowana częściowo.
    // en: Operation only partly implemented.
    {kErrPartlyImplemented, "İşlem kısmen uygulanmış."},
    // pl: Błąd, errLast nie jest błędem.
    // en: Error: errLast is not an error.
    {kErrLastNotError, "Hata: errLast bir hata değildir."},
    // pl: Transmisja
    // en: Transmission
    {kGroupTransmission, "İletişim"},
    // pl: Nieznana komenda
    // en: Unknown command
    {kTxUnknownCommand, "Bilinmeyen komut"},
    // pl: Nieznana ramka
    // en: Unknown frame
    {kTxUnknownFrame, "Bilinmeyen çerçeve"},
    // pl: Błędny nagłówek ramki
    // en: Bad frame header
    {kTxBadHeader, "Hatalı çerçeve başlığı"},
    // pl: Błąd CRC ramki
    // en: Frame CRC error
    {kTxBadCrc, "Çerçeve CRC hatası"},
    // pl: Błąd inny niż transmisji
    // en: Error other than transmission
    {kTxOtherError, "İletişim dışı hata"},
    // pl: Wtryskiwacze
    // en: Injectors
    {kGroupInjectors, "Enjektörler"},
    // pl: Czujniki
    // en: Sensors
    {kGroupSensors, "Sensörler"},
    // pl: Błąd zapisu do pamięci EEPROM
    // en: EEPROM write error
    {kEepromWriteError, "EEPROM belleğe yazma hatası"},
    // pl: Błąd odczytu z pamięci EEPROM
    // en: EEPROM read error
    {kEepromReadError, "EEPROM bellekten okuma hatası"},
    // pl: Błąd ustawienia adresu pamięci EEPROM
    // en: EEPROM address error
    {kEepromAddressError, "EEPROM bellek adresi ayarlama hatası"},
    // pl: Błąd zapisu struktury do pamięci EEPROM
    // en: EEPROM structure write error
    {kEepromStructWriteError, "EEPROM belleğe yapı yazma hatası"},
    // pl: Błąd odczytu struktury z pamięci EEPROM
    // en: EEPROM structure read error
    {kEepromStructReadError, "EEPROM bellekten yapı okuma hatası"},
    // pl: Błędny typ struktury pamięci EEPROM
    // en: Wrong EEPROM structure type
    {kEepromStructTypeError, "Hatalı EEPROM bellek yapı tipi"},
    // pl: Błąd sumy kontrolnej w pamięci EEPROM
    // en: EEPROM checksum error
    {kEepromChecksumError, "EEPROM bellekte sağlama toplamı hatası"},
    // pl: Błąd wtryskiwacza LPG 1 - Przekroczenie prądu
    // en: LPG injector 1 fault - overcurrent
    {kInjector1Overcurrent, "LPG enjektörü 1 hatası - aşırı akım"},
    // pl: Błąd wtryskiwacza LPG 2 - Przekroczenie prądu
    // en: LPG injector 2 fault - overcurrent
    {kInjector2Overcurrent, "LPG enjektörü 2 hatası - aşırı akım"},
    // pl: Błąd wtryskiwacza LPG 3 - Przekroczenie prądu
    // en: LPG injector 3 fault - overcurrent
    {kInjector3Overcurrent, "LPG enjektörü 3 hatası - aşırı akım"},
    // pl: Błąd wtryskiwacza LPG 4 - Przekroczenie prądu
    // en: LPG injector 4 fault - overcurrent
    {kInjector4Overcurrent, "LPG enjektörü 4 hatası - aşırı akım"},
    // pl: Błąd wtryskiwacza LPG 5 - Przekroczenie prądu
    // en: LPG injector 5 fault - overcurrent
    {kInjector5Overcurrent, "LPG enjektörü 5 hatası - aşırı akım"},
    // pl: Błąd wtryskiwacza LPG 6 - Przekroczenie prądu
    // en: LPG injector 6 fault - overcurrent
    {kInjector6Overcurrent, "LPG enjektörü 6 hatası - aşırı akım"},
    // pl: Błąd wtryskiwacza LPG 7 - Przekroczenie prądu
    // en: LPG injector 7 fault - overcurrent
    {kInjector7Overcurrent, "LPG enjektörü 7 hatası - aşırı akım"},
    // pl: Błąd wtryskiwacza LPG 8 - Przekroczenie prądu
    // en: LPG injector 8 fault - overcurrent
    {kInjector8Overcurrent, "LPG enjektörü 8 hatası - aşırı akım"},
    // pl: Brak sygnału RPM
    // en: No RPM signal
    {kNoRpmSignal, "RPM sinyali yok"},
    // pl: Błąd czujnika ciśnienia
    // en: Pressure sensor fault
    {kPressureSensorError, "Basınç sensörü hatası"},
    // pl: Błąd czujnika temperatury LPG
    // en: LPG temperature sensor fault
    {kLpgTempSensorError, "LPG sıcaklık sensörü hatası"},
    // pl: Błąd czujnika temperatury ogrzewacza LPG
    // en: Reducer temperature sensor fault
    {kHeaterTempSensorError, "LPG regülatörü sıcaklık sensörü hatası"},
    // pl: Błąd - niskie napięcie zasilania sterownika.
    // en: Error - controller supply voltage low.
    {kLowSupplyVoltage, "Hata - beyin besleme voltajı düşük."},
    // pl: Błąd czujnika temperatury wewnętrznej sterownika
    // en: Controller internal temperature sensor fault
    {kInternalTempSensorError, "Beyin iç sıcaklık sensörü hatası"},
    // pl: Błąd magistrali CAN
    // en: CAN bus error
    {kCanBusError, "CAN hattı hatası"},
    // pl:  lub
    // en:  or
    {kOr, " veya"},
    // pl: \r\n        Nierozpoznany kod błędu = 0x
    // en: \r\n        Unrecognised error code = 0x
    {kUnknownErrorCode, "\r\n        Tanınmayan hata kodu = 0x"},
    // pl: Nie można wczytać błędów urządzenia
    // en: Cannot read the controller error codes
    {kErrorCodesReadFailed, "Beyin hata kodları okunamıyor"},
    // pl: Nie można skasować błędów urządzenia
    // en: Cannot clear the controller error codes
    {kErrorCodesClearFailed, "Beyin hata kodları silinemiyor"},
    // pl: Ustal stabilne obroty
    // en: Hold the engine at a steady speed
    {kHoldSteadyRpm, "Devri sabit tutun"},
    // pl: Autokalibracja zakończona
    // en: Auto-calibration finished
    {kAutoCalibrationDone, "Otomatik kalibrasyon tamamlandı"},
    // pl: Błąd - Nie powiodło się wczytanie ustawień z urządzenia!
    // en: Error - Could not read the settings from the controller!
    {kCalibReadFailed, "Hata - Ayarlar beyinden okunamadı!"},
    // pl: Błąd - Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Error - Could not write the settings to the controller!
    {kCalibWriteFailed, "Hata - Ayarlar beyne yazılamadı!"},
    // pl: Błąd - Nie można przełączyć na benzynę!
    // en: Error - Cannot switch to petrol!
    {kCalibPetrolSwitchFailed, "Hata - Benzine geçilemiyor!"},
    // pl: Błąd - Nie można przełączyć na LPG!
    // en: Error - Cannot switch to LPG!
    {kCalibLpgSwitchFailed, "Hata - LPG'ye geçilemiyor!"},
    // pl: Błąd - Nie można pobrać czasu wtr. benzynowego!
    // en: Error - Cannot read the petrol injection time!
    {kCalibPetrolTimeFailed, "Hata - Benzin enjeksiyon süresi alınamıyor!"},
    // pl: Wyliczono zbyt małą poprawkę.
    // en: The calculated correction is too small.
    {kCorrectionTooSmall, "Hesaplanan düzeltme çok küçük."},
    // pl: Poprawki powinny być z zakresu od 0.5ms do 2.5ms.
    // en: Corrections should be between 0.5ms and 2.5ms.
    {kCorrectionRange, "Düzeltmeler 0.5ms ile 2.5ms arasında olmalıdır."},
    // pl: Należy zmienić wtryskiwacze na mniejsze.
    // en: Change the injectors for smaller ones.
    {kUseSmallerInjectors, "Enjektörler daha küçükleriyle değiştirilmelidir."},
    // pl: Należy zmienić wtryskiwacze na większe.
    // en: Change the injectors for larger ones.
    {kUseLargerInjectors, "Enjektörler daha büyükleriyle değiştirilmelidir."},
    // pl: Wyliczona poprawka: 
    // en: Calculated correction: 
    {kComputedCorrection, "Hesaplanan düzeltme: "},
    // pl:  ms
    // en:  ms
    {kMsSuffix, " ms"},
    // pl:  nie mieści się w zalecanym zakresie od 0.5ms do 2.5ms.
    // en:  is outside the recommended range of 0.5ms to 2.5ms.
    {kOutsideRecommendedRange, " önerilen 0.5ms - 2.5ms aralığının dışında."},
    // pl: Błąd procedury autoustawiania. Wszystkie wartości średnie zostały odrzucone
    // en: Auto-calibration error. All the average values were rejected
    {kAllAveragesRejected, "Otomatik ayar hatası. Tüm ortalama değerler reddedildi"},
    // pl: Błąd wykonania procedury autoustawiania
    // en: Auto-calibration procedure error
    {kAutoSetupError, "Otomatik ayar işlemi hatası"},
    // pl: Wprowadź dodatnią liczbę
    // en: Enter a positive number
    {kEnterPositiveNumber, "Pozitif bir sayı girin"},
    // pl: Nie powiodło się wpisanie mapy wtrysków do urządzenia!
    // en: Could not write the injection map to the controller!
    {kMapWriteFailed, "Enjeksiyon haritası beyne yazılamadı!"},
    // pl: Mapa wtrysków
    // en: Injection map
    {kInjectionMapTitle, "Enjeksiyon haritası"},
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {kVacuumAxis, "Vakum [kPa]"},
    // pl: Błąd dodatkowego czujnika podciśnienia!\nMożliwe że jest niepodłączony.
    // en: Additional vacuum (MAP) sensor error!\nIt may not be connected.
    {kVacuumSensorError, "Ek vakum (MAP) sensörü hatası!\nBağlı olmayabilir."},
    // pl: Benzyna
    // en: Petrol
    {kPetrol, "Benzin"},
    // pl: LPG
    // en: LPG
    {kLpg, "LPG"},
    // pl: Poprawki
    // en: Corrections
    {kCorrections, "Düzeltmeler"},
    // pl: Poprawki [%] dla czasów wtrysków
    // en: Corrections [%] by injection time
    {kTimeCorrectionsTitle, "Enjeksiyon süresi düzeltmeleri [%]"},
    // pl: Błąd komunikacji
    // en: Communication error
    {kCommunicationError, "İletişim hatası"},
    // pl: BENZYNA
    // en: PETROL
    {kPetrolCaps, "BENZİN"},
    // pl: BŁĄD
    // en: FAULT
    {kFault, "ARIZA"},
    // pl: 1 cewka na 1 cylinder
    // en: 1 coil per cylinder
    {kCoilPer1Cylinder, "1 bobin / 1 silindir"},
    // pl: 1 cewka na 2 cylindry
    // en: 1 coil per 2 cylinders
    {kCoilPer2Cylinders, "1 bobin / 2 silindir"},
    // pl: 1 cewka na 3 cylindry
    // en: 1 coil per 3 cylinders
    {kCoilPer3Cylinders, "1 bobin / 3 silindir"},
    // pl: 1 cewka na 4 cylindry
    // en: 1 coil per 4 cylinders
    {kCoilPer4Cylinders, "1 bobin / 4 silindir"},
    // pl: 1 cewka na 5 cylindrów
    // en: 1 coil per 5 cylinders
    {kCoilPer5Cylinders, "1 bobin / 5 silindir"},
    // pl: 1 cewka na 6 cylindrów
    // en: 1 coil per 6 cylinders
    {kCoilPer6Cylinders, "1 bobin / 6 silindir"},
    // pl: 1 cewka na 8 cylindrów
    // en: 1 coil per 8 cylinders
    {kCoilPer8Cylinders, "1 bobin / 8 silindir"},
    // pl: Normalna
    // en: Normal
    {kBuzzerNormal, "Normal"},
    // pl: Rozszerzona
    // en: Extended
    {kBuzzerExtended, "Genişletilmiş"},
    // pl: Pełna sekwencja
    // en: Fully sequential
    {kFullSequential, "Tam sıralı"},
    // pl: Półsekwencja
    // en: Semi-sequential
    {kHalfSequential, "Yarı sıralı"},
    // pl: Niesekwencja
    // en: Non-sequential
    {kNonSequential, "Sıralı olmayan"},
    // pl: Czujnik ORBINA/AEB1050
    // en: ORBINA/AEB1050 sender
    {kSensorOrbinaAeb1050, "ORBINA/AEB1050 sensörü"},
    // pl: Czujnik 90 ohm
    // en: 90 ohm sender
    {kSensor90Ohm, "90 ohm sensör"},
    // pl: Czujnik rezerwy
    // en: Reserve sender
    {kSensorReserve, "Rezerv sensörü"},
    // pl: Inny - wysoka rezystancja
    // en: Other - high resistance
    {kSensorOtherHigh, "Diğer - yüksek direnç"},
    // pl: Inny - niska rezystancja
    // en: Other - low resistance
    {kSensorOtherLow, "Diğer - düşük direnç"},
    // pl: Napięciowy - CNG
    // en: Voltage output - CNG
    {kSensorVoltageCng, "Voltaj çıkışlı - CNG"},
    // pl: Nieprawidłowe wartości.
    // en: Invalid values.
    {kInvalidValues, "Geçersiz değerler."},
    // pl: Powinny być wprowadzone w porządku rosnącym lub malejącym.
    // en: They must be entered in ascending or descending order.
    {kValuesMustBeOrdered, "Değerler artan veya azalan sırada girilmelidir."},
    // pl: Wersja sterownika
    // en: Controller version
    {kFirmwareVersion, "Beyin sürümü"},
    // pl: Ilość wtryskiwaczy
    // en: Number of injectors
    {kInjectorCount, "Enjektör sayısı"},
    // pl: Data produkcji
    // en: Production date
    {kProductionDate, "Üretim tarihi"},
    // pl: Czas pracy - benzyna
    // en: Running time - petrol
    {kPetrolWorkTime, "Çalışma süresi - benzin"},
    // pl: Czas pracy - LPG
    // en: Running time - LPG
    {kLpgWorkTime, "Çalışma süresi - LPG"},
    // pl: Wyłączony
    // en: Off
    {kInspectionOff, "Kapalı"},
    // pl: RPM x 1000
    // en: RPM x 1000
    {kRpmDial, "RPM x 1000"},
    // pl: T. LPG [C]
    // en: LPG temp. [C]
    {kGasTempDial, "LPG sıc. [C]"},
    // pl: Ciśnienie [kPa]
    // en: Pressure [kPa]
    {kPressureDial, "Basınç [kPa]"},
    // pl: Brak dostępu do portu szeregowego. Dodaj użytkownika do grupy dialout (sudo usermod -aG dialout $USER) i zaloguj się ponownie.
    // en: No access to the serial port. Add the user to the dialout group (sudo usermod -aG dialout $USER) and log in again.
    {kSerialAccessHint, "Seri porta erişim yok. Kullanıcıyı dialout grubuna ekleyin (sudo usermod -aG dialout $USER) ve yeniden oturum açın."},
    // pl: Nie znaleziono sterownika.
    // en: No controller found.
    {kCliControllerNotFound, "Beyin bulunamadı."},
    // pl: Bez potwierdzenia opcją --yes odpowiedź brzmi: nie.
    // en: Without confirmation by --yes the answer is no.
    {kCliQuestionRefused, "--yes ile onaylanmadıkça cevap hayırdır."},
    // pl: Utracono połączenie ze sterownikiem.
    // en: Lost the link to the controller.
    {kCliLinkLost, "Beyin ile bağlantı koptu."},
    // pl: Połączenie ze sterownikiem przywrócone.
    // en: Reconnected to the controller.
    {kCliReconnected, "Beyin ile bağlantı yeniden kuruldu."},
    // pl: Sterownik nie podaje danych diagnostycznych na żywo.
    // en: The controller does not deliver live diagnostics.
    {kCliNoDiagnostics, "Beyin canlı teşhis verisi göndermiyor."},
    // pl: Nie można utworzyć pliku zapisu diagnostyki: 
    // en: Cannot create the diagnostics recording file: 
    {kCliRecordFileFailed, "Teşhis kayıt dosyası oluşturulamıyor: "},
    // pl: Nie można uruchomić symulowanego sterownika: 
    // en: Cannot start the simulated controller: 
    {kCliSimulatorFailed, "Simüle beyin başlatılamıyor: "},
    // pl: Nieznany klucz ustawień: 
    // en: Unknown settings key: 
    {kCliUnknownKey, "Bilinmeyen ayar anahtarı: "},
    // pl: Brak błędów urządzenia.
    // en: No controller errors.
    {kCliNoErrors, "Beyin hatası yok."},
    // pl: Numer seryjny
    // en: Serial number
    {kCliSerialNumber, "Seri numarası"},
    // pl: Diagnostyka na żywo
    // en: Live diagnostics
    {kCliLiveDiagnostics, "Canlı teşhis"},
    // pl: Port szeregowy
    // en: Serial port
    {kCliSerialPort, "Seri port"},
    // pl: tak
    // en: yes
    {kCliYes, "evet"},
    // pl: nie
    // en: no
    {kCliNo, "hayır"},
    // pl: Tryb demonstracyjny
    // en: Demonstration mode
    {kCliDemoMode, "Gösteri modu"},
    // pl: Proszę czekać...
    // en: Please wait...
    {kPleaseWait, "Lütfen bekleyin..."},
    // pl: Nie można otworzyć dokumentacji.
    // en: Cannot open the documentation.
    {kCannotOpenDocumentation, "Belgeler açılamıyor."},
    // pl: Tak
    // en: Yes
    {kYes, "Evet"},
    // pl: Nie
    // en: No
    {kNo, "Hayır"},
    // pl: Anuluj
    // en: Cancel
    {kCancel, "İptal"},
    // pl: OK
    // en: OK
    {kOk, "Tamam"},
    // pl: Wersja
    // en: Version
    {kVersion, "Sürüm"},
    // pl: Program do konfiguracji i diagnostyki sterownika sekwencyjnego wtrysku gazu.
    // en: Configuration and diagnostic program for the sequential gas injection controller.
    {kAboutProgram, "Sıralı gaz enjeksiyon beyni için ayar ve arıza teşhis programı."},
    // pl: DEMO
    // en: DEMO
    {kDemo, "DEMO"},
    // pl: Nie wczytano pliku firmware
    // en: No firmware file has been read
    {kFwStatusEmpty, "Yazılım dosyası okunmadı"},
    // pl: Plik firmware jest poprawny
    // en: The firmware file is valid
    {kFwStatusOk, "Yazılım dosyası geçerli"},
    // pl: Nie można otworzyć pliku firmware
    // en: Cannot open the firmware file
    {kFwStatusCannotOpen, "Yazılım dosyası açılamıyor"},
    // pl: Plik firmware jest za krótki (niepełny nagłówek)
    // en: The firmware file is too short (incomplete header)
    {kFwStatusShortHeader, "Yazılım dosyası çok kısa (başlık eksik)"},
    // pl: Zapowiedziana długość danych przekracza 90112 bajtów
    // en: The announced data length exceeds 90112 bytes
    {kFwStatusTooLong, "Bildirilen veri uzunluğu 90112 baytı aşıyor"},
    // pl: Plik firmware zawiera mniej danych niż zapowiada nagłówek
    // en: The firmware file holds less data than its header announces
    {kFwStatusShortPayload, "Yazılım dosyası, başlığında bildirilenden daha az veri içeriyor"},
    // pl: Plik firmware zawiera za mało danych
    // en: The firmware file holds too little data
    {kFwStatusTooShort, "Yazılım dosyası çok az veri içeriyor"},
    // pl: Błędna suma kontrolna pliku firmware
    // en: Wrong check value of the firmware file
    {kFwStatusBadCheck, "Yazılım dosyasının sağlama toplamı hatalı"},
    // pl: Nieobsługiwany znacznik formatu pliku firmware
    // en: Unsupported format mark of the firmware file
    {kFwFormatUnsupported, "Yazılım dosyasının biçim işareti desteklenmiyor"},
    // pl: Plik firmware
    // en: Firmware file
    {kCliFirmwareFile, "Yazılım dosyası"},
    // pl: Wersja pliku firmware
    // en: Firmware file version
    {kCliImageVersion, "Yazılım dosyası sürümü"},
    // pl: Rodzina urządzeń
    // en: Device family
    {kCliDeviceFamily, "Cihaz ailesi"},
    // pl: Znacznik formatu
    // en: Format mark
    {kCliFormatMark, "Biçim işareti"},
    // pl: Opis
    // en: Description
    {kCliFreeText, "Açıklama"},
    // pl: Długość danych
    // en: Data length
    {kCliPayloadLength, "Veri uzunluğu"},
    // pl: Rozmiar obrazu
    // en: Image size
    {kCliImageSize, "İmaj boyutu"},
    // pl: Liczba stron
    // en: Pages
    {kCliPageCount, "Sayfa sayısı"},
    // pl: Zapisana suma kontrolna
    // en: Stored check value
    {kCliStoredCheck, "Kayıtlı sağlama toplamı"},
    // pl: Obliczona suma kontrolna
    // en: Computed check value
    {kCliComputedCheck, "Hesaplanan sağlama toplamı"},
    // pl: Stan pliku
    // en: File state
    {kCliFileState, "Dosya durumu"},
    // pl: Firmware sterownika został zaktualizowany.
    // en: The controller firmware has been updated.
    {kCliFirmwareUpdated, "Beyin yazılımı güncellendi."},

    // Map creation and the time-correction curve
    // pl: Nie można odczytać pliku zapisu diagnostyki: 
    // en: Cannot read the diagnostics recording file: 
    {kCliRecordingUnreadable, "Teşhis kayıt dosyası okunamıyor: "},
    // pl: To nie jest plik zapisu diagnostyki: 
    // en: This is not a diagnostics recording file: 
    {kCliNotARecording, "Bu bir teşhis kayıt dosyası değil: "},
    // pl: Zapis nie zawiera przedziału podciśnienia z danymi na obu paliwach: korekty są zerowe.
    // en: The recording holds no vacuum range with data on both fuels: the corrections are zero.
    {kCliNoMapData, "Kayıtta her iki yakıtta da veri olan vakum aralığı yok: düzeltmeler sıfır."},
    // Settings groups read from the controller
    // pl: Nie odczytano ze sterownika grup ustawień: 
    // en: Settings groups not read from the controller: 
    {kSettingsGroupsNotRead, "Beyinden okunamayan ayar grupları: "},
    // pl: Nic nie zapisano: nie można odczytać ze sterownika grup ustawień, które zapis musi zachować: 
    // en: Nothing was written: the settings groups the write must keep could not be read from the controller: 
    {kKeptGroupsNotRead, "Hiçbir şey yazılmadı: yazmanın koruması gereken ayar grupları beyinden okunamadı: "},
    // Settings screen and q385ctl set
    // pl: Wartość spoza listy: 
    // en: Value not offered: 
    {kCliValueNotOffered, "Listede olmayan değer: "},
    // pl: Dozwolone wartości: 
    // en: Values offered: 
    {kCliOfferedValues, "İzin verilen değerler: "},
    // Auto-calibration: restoring the emulator delay, q385ctl calibrate and adjust
    // pl: Nie udało się przywrócić opóźnienia emulatora w sterowniku - sprawdź ustawienia!
    // en: The emulator delay could not be restored in the controller - check the settings!
    {kCalibDelayRestoreFailed, "Emülatör gecikmesi kontrol ünitesinde geri yüklenemedi - ayarları kontrol edin!"},
    // pl: Autokalibracja: silnik rozgrzany, stabilne wolne obroty. Sterownik zostanie kilka razy przełączony między benzyną a LPG, a wyliczona poprawka zostanie wpisana do wszystkich cylindrów. Aby rozpocząć, dodaj --yes.
    // en: Auto-calibration: the engine must be warm and idle steadily. The controller will be switched between petrol and LPG several times and the computed correction written to every cylinder. Add --yes to start.
    {kCliCalibrateExplain, "Otomatik kalibrasyon: motor sıcak olmalı ve rölantide düzgün çalışmalıdır. Kontrol ünitesi birkaç kez benzin ile LPG arasında geçiş yapacak ve hesaplanan düzeltme tüm silindirlere yazılacaktır. Başlatmak için --yes ekleyin."},
    // pl: Autokalibracja w toku
    // en: Auto-calibration running
    {kCliCalibrating, "Otomatik kalibrasyon sürüyor"},
    // pl: Poprawka końcowa (ms)
    // en: Final correction (ms)
    {kCliFinalCorrection, "Son düzeltme (ms)"},
    // pl: Autokalibracja przerwana
    // en: Auto-calibration stopped
    {kCliCalibrateStopped, "Otomatik kalibrasyon durduruldu"},
    // pl: Poprawki cylindrów (ms)
    // en: Cylinder corrections (ms)
    {kCliMainCorrections, "Silindir düzeltmeleri (ms)"},
    // Workshop screens: fuel-level sensor, device information, service tools, installer password
    // pl: Sterownik nie ma zapisanych danych montażowych.
    // en: The controller holds no installation data.
    {kNoMountData, "Beyinde montaj bilgisi kayıtlı değil."},
    // pl: Silnik nie pracuje na LPG: wtryskiwacze można przełączać tylko podczas pracy na LPG.
    // en: The engine is not running on LPG: injectors can be switched only while it runs on LPG.
    {kNotOnGasNoChange, "Motor LPG ile çalışmıyor: enjektörler yalnızca LPG ile çalışırken değiştirilebilir."},
    // pl: Cylinder nr
    // en: Cylinder no.
    {kCylinder, "Silindir no."},
    // pl: Nieprawidłowe hasło.
    // en: Wrong password.
    {kWrongPassword, "Yanlış şifre."},
    // pl: Nowe hasło:
    // en: New password:
    {kNewPasswordPrompt, "Yeni şifre:"},
    // pl: Powtórz nowe hasło:
    // en: Repeat the new password:
    {kRepeatPasswordPrompt, "Yeni şifreyi tekrarlayın:"},
    // pl: Hasła nie są zgodne.
    // en: The passwords do not match.
    {kPasswordsDiffer, "Şifreler eşleşmiyor."},
    // pl: Hasło musi mieć od 4 do 64 znaków i nie może zawierać znaków sterujących.
    // en: The password must have 4 to 64 characters and no control characters.
    {kPasswordRules, "Şifre 4 ile 64 karakter arasında olmalı ve kontrol karakteri içermemelidir."},
    // pl: Hasło instalatora zostało zmienione.
    // en: The installer password has been changed.
    {kPasswordChanged, "Montajcı şifresi değiştirildi."},
    // pl: Nie można zapisać hasła w konfiguracji programu.
    // en: The password cannot be saved in the program's configuration.
    {kPasswordSaveFailed, "Şifre program ayarlarına kaydedilemiyor."},
    // pl: Czy zaprogramować sterownik tym plikiem?
    // en: Program the controller with this file?
    {kFirmwareConfirm, "Beyin bu dosya ile programlansın mı?"},
    // pl: Wysłane strony:
    // en: Pages sent:
    {kFwPagesSent, "Gönderilen sayfalar:"},
    // Settings backups, restore and comparison
    // pl: Nic nie zapisano: bez wszystkich ustawień odczytanych ze sterownika nie można zrobić kopii zapasowej. Nie odczytano grup: 
    // en: Nothing was written: without all settings read from the controller no backup can be made. Groups not read: 
    {kBackupSettingsNotRead, "Hiçbir şey yazılmadı: beyinden tüm ayarlar okunmadan yedek alınamaz. Okunamayan gruplar: "},
    // pl: Nic nie zapisano: nie można zapisać kopii zapasowej ustawień: 
    // en: Nothing was written: the settings backup cannot be saved: 
    {kBackupWriteFailed, "Hiçbir şey yazılmadı: ayar yedeği kaydedilemiyor: "},
    // pl: Nie można utworzyć katalogu kopii zapasowych; zapis odbędzie się bez kopii: 
    // en: The backups folder cannot be created; writing goes on without a backup: 
    {kBackupNoDirectory, "Yedek klasörü oluşturulamıyor; yazma yedeksiz devam ediyor: "},
    // pl: Czy wpisać do sterownika kopię ustawień z 
    // en: Write the settings backup of this date to the controller: 
    {kRestoreBackupQuestion, "Bu tarihli ayar yedeği beyine yazılsın mı: "},
    // pl: Przywróć kopię ustawień...
    // en: Restore settings backup...
    {kRestoreBackupMenu, "Ayar yedeğini geri yükle..."},
    // pl: Przywróć kopię ustawień
    // en: Restore settings backup
    {kRestoreBackupTitle, "Ayar yedeğini geri yükle"},
    // pl: Data i godzina
    // en: Date and time
    {kRestoreBackupDate, "Tarih ve saat"},
    // pl: Różne ustawienia
    // en: Settings that differ
    {kRestoreBackupDifferences, "Farklı ayarlar"},
    // pl: Brak kopii zapasowych ustawień tego sterownika.
    // en: There are no settings backups of this controller.
    {kRestoreBackupNone, "Bu beynin ayar yedeği yok."},
    // pl: Przywróć
    // en: Restore
    {kRestoreBackupButton, "Geri yükle"},
    // pl: nieczytelna
    // en: unreadable
    {kRestoreBackupUnreadable, "okunamıyor"},
    // Live chart, recording and replay
    // pl: Pominięte uszkodzone wiersze zapisu: 
    // en: Damaged recording lines skipped: 
    {kReplayDamagedLines, "Atlanan bozuk kayıt satırları: "},
    // pl: Plik nie zawiera żadnej próbki diagnostyki: 
    // en: The file holds no diagnostics sample: 
    {kReplayNoSamples, "Dosyada hiç teşhis örneği yok: "},
    // pl: Trwa odtwarzanie zapisu diagnostyki: polecenia dla sterownika są niedostępne. Zakończ odtwarzanie, aby połączyć się ze sterownikiem.
    // en: A diagnostics recording is being replayed: commands to the controller are not available. End the replay to connect to the controller.
    {kReplayRefused, "Bir teşhis kaydı oynatılıyor: beyne komut gönderilemez. Beyne bağlanmak için oynatmayı bitirin."},
    // pl: Rozpocznij zapis diagnostyki...
    // en: Start diagnostics recording...
    {kRecordStart, "Teşhis kaydını başlat..."},
    // pl: Zakończ zapis diagnostyki
    // en: Stop diagnostics recording
    {kRecordStop, "Teşhis kaydını durdur"},
    // pl: Odtwórz zapis diagnostyki...
    // en: Replay a diagnostics recording...
    {kReplayOpen, "Teşhis kaydını oynat..."},
    // pl: Zakończ odtwarzanie
    // en: End replay
    {kReplayLeave, "Oynatmayı bitir"},
    // pl: ZAPIS
    // en: REC
    {kRecordingIndicator, "KAYIT"},
    // pl: ODTWARZANIE
    // en: REPLAY
    {kReplayIndicator, "OYNATMA"},
    // pl: Wykres
    // en: Chart
    {kChartCaption, "Grafik"},
    // pl: Pauza
    // en: Pause
    {kChartPause, "Duraklat"},
    // pl: Wznów
    // en: Resume
    {kChartResume, "Devam"},
    // pl: Zapisy diagnostyki
    // en: Diagnostics recordings
    {kRecordingFilter, "Teşhis kayıtları"},
    // pl: Zapis diagnostyki wymaga połączenia ze sterownikiem.
    // en: Recording needs a connection to the controller.
    {kRecordNeedsLink, "Teşhis kaydı için beyne bağlantı gerekir."},
    // Failure state
    // pl: Przesłane strony firmware: 
    // en: Firmware pages sent: 
    {kFlashStatePages, "Gönderilen yazılım sayfaları: "},
    // pl: Sterownik jest w trybie programowania i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    // en: The controller is in programming mode and will not run the car until a flash completes.
    {kFlashStateInLoader, "Beyin programlama modunda ve bir programlama tamamlanana kadar aracı çalıştırmayacak."},
    // pl: Sterownik mógł pozostać w trybie programowania; wtedy nie odpowiada i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    // en: The controller may have stayed in programming mode; it then does not answer and will not run the car until a flash completes.
    {kFlashStateMaybeInLoader, "Beyin programlama modunda kalmış olabilir; bu durumda yanıt vermez ve bir programlama tamamlanana kadar aracı çalıştırmaz."},
    // pl: Aby dokończyć programowanie, uruchom: 
    // en: To complete the programming, run: 
    {kFlashRecoverCommand, "Programlamayı tamamlamak için çalıştırın: "},
    // pl: Aby dokończyć programowanie, wybierz ponownie aktualizację firmware na ekranie informacji o urządzeniu: program zaproponuje zaprogramowanie sterownika w trybie programowania.
    // en: To complete the programming, choose the firmware update again on the device information screen: the program will offer to program the controller in programming mode.
    {kFlashRecoverWindow, "Programlamayı tamamlamak için cihaz bilgileri ekranında yazılım güncellemesini yeniden seçin: program, programlama modundaki beyni programlamayı önerecektir."},
    // pl: Sterownik nie odpowiada. Jeśli aktualizacja firmware została przerwana, czeka on w trybie programowania.\nCzy zaprogramować go od nowa całym plikiem firmware przez port 
    // en: The controller does not answer. If a firmware update was interrupted, it is waiting in programming mode.\nProgram it again with the whole firmware file through port 
    {kFlashRecoverQuestion, "Beyin yanıt vermiyor. Bir yazılım güncellemesi yarıda kesildiyse programlama modunda bekliyor.\nBeyin tüm yazılım dosyasıyla şu bağlantı noktası üzerinden yeniden programlansın mı: "},
    // pl: Żaden sterownik w trybie programowania nie odpowiada na porcie 
    // en: No controller in programming mode answers on port 
    {kFlashRecoverNoAnswer, "Şu bağlantı noktasında programlama modunda yanıt veren beyin yok: "},
    // pl: Zapisane grupy ustawień: 
    // en: Settings groups written: 
    {kWriteStateWritten, "Yazılan ayar grupları: "},
    // pl: Niezapisane grupy ustawień: 
    // en: Settings groups not written: 
    {kWriteStateNotWritten, "Yazılmayan ayar grupları: "},
    // pl: Nic nie zostało zapisane: sterownik ma nadal swoje dotychczasowe ustawienia.
    // en: Nothing was written: the controller still holds its previous settings.
    {kWriteStateNothing, "Hiçbir şey yazılmadı: beyin önceki ayarlarını koruyor."},
    // pl: Sterownik ma teraz część nowych i część dotychczasowych ustawień. Ponowny zapis tego samego pliku dokończy zmianę.
    // en: The controller now holds some new and some previous settings. Writing the same file again completes the change.
    {kWriteStateAgainFile, "Beyinde artık ayarların bir kısmı yeni, bir kısmı eski. Aynı dosyayı yeniden yazmak değişikliği tamamlar."},
    // pl: Sterownik ma teraz część fabrycznych i część dotychczasowych ustawień. Ponowne przywrócenie ustawień fabrycznych dokończy zmianę.
    // en: The controller now holds some factory and some previous settings. Restoring the factory settings again completes the change.
    {kWriteStateAgainFactory, "Beyinde artık ayarların bir kısmı fabrika ayarı, bir kısmı eski. Fabrika ayarlarını yeniden yüklemek değişikliği tamamlar."},
    // pl: Wszystkie grupy zostały zapisane, ale sterownik nie potwierdził ponownego uruchomienia; nowe ustawienia zaczną działać po jego ponownym uruchomieniu.
    // en: All groups were written, but the controller did not confirm its restart; the new settings take effect once it restarts.
    {kWriteStateRestartFailed, "Tüm gruplar yazıldı, ancak beyin yeniden başlatmayı onaylamadı; yeni ayarlar beyin yeniden başladığında geçerli olur."},
    // Bad input: settings and language files, output files, standard output
    // pl: Nie podano nazwy pliku.
    // en: No file name was given.
    {kFileNoName, "Dosya adı verilmedi."},
    // pl: to nie jest zwykły plik
    // en: not a regular file
    {kFileNotRegular, "normal bir dosya değil"},
    // pl: plik jest za duży
    // en: the file is too large
    {kFileTooLarge, "dosya çok büyük"},
    // pl: Wartość w pliku ustawień nie jest liczbą
    // en: A value in the settings file is not a number
    {kSettingsValueNotNumber, "Ayar dosyasındaki bir değer sayı değil"},
    // pl: Wartość w pliku ustawień jest poza zakresem
    // en: A value in the settings file is out of range
    {kSettingsValueOutOfRange, "Ayar dosyasındaki bir değer aralığın dışında"},
    // pl: wiersz
    // en: line
    {kSettingsFileLine, "satır"},
    // pl: liczba całkowita
    // en: a whole number
    {kSettingsWholeNumber, "tam sayı"},
    // pl: Nie można zapisać wyników na standardowe wyjście: 
    // en: Cannot write the output to standard output: 
    {kStdoutWriteFailed, "Çıktı standart çıktıya yazılamıyor: "},
    // pl: Nie można zapisać pliku zapisu diagnostyki: 
    // en: Cannot write the diagnostics recording file: 
    {kRecordingWriteFailed, "Teşhis kayıt dosyası yazılamıyor: "},
    // pl: Zapisane dotąd próbki pozostały w pliku: 
    // en: The samples recorded so far are kept in the file: 
    {kRecordingPartKept, "Şimdiye kadar kaydedilen örnekler şu dosyada kaldı: "},
    // pl: Utracono połączenie ze sterownikiem podczas odczytu ustawień.
    // en: The connection to the controller was lost while reading the settings.
    {kCliLinkLostDuringRead, "Ayarlar okunurken kontrol ünitesiyle bağlantı kesildi."},
    // pl: Mapa wtrysku w sterowniku nie zgadza się ze swoją sumą kontrolną: jej zapis został przerwany. Kopia zapasowa zachowa mapę taką, jaką sterownik ma teraz (oznaczoną jako uszkodzona), a zapis pliku ustawień lub ustawień fabrycznych zapisze ją na nowo.
    // en: The injection map in the controller does not match its check value: writing it was cut short. The backup keeps the map as the controller holds it now (marked damaged), and writing a settings file or the factory settings writes it anew.
    {kMapCheckValueWrong, "Beyindeki enjeksiyon haritası kontrol değeriyle uyuşmuyor: yazılması yarıda kesildi. Yedek, haritayı beyinde şu an olduğu gibi (hasarlı olarak işaretli) saklar; bir ayar dosyası ya da fabrika ayarları yazılınca harita yeniden yazılır."},
    // pl: Zapis mapy wtrysku został przerwany: mapa w sterowniku może nie zgadzać się ze swoją sumą kontrolną. Ponowny zapis zachowa ją w kopii zapasowej taką, jaką sterownik ma (oznaczoną jako uszkodzona), i zapisze mapę na nowo.
    // en: Writing the injection map was cut short: the map in the controller may not match its check value. Writing again keeps it in the backup as the controller holds it (marked damaged) and writes the map anew.
    {kWriteStateMapCut, "Enjeksiyon haritasının yazılması yarıda kesildi: beyindeki harita kontrol değeriyle uyuşmayabilir. Yeniden yazma, haritayı beyindeki haliyle (hasarlı olarak işaretli) yedekte saklar ve haritayı yeniden yazar."},
    // pl: Sterownik odpowiada normalnie, więc nie jest w trybie programowania; nic nie zaprogramowano. Firmware zmienia zwykła aktualizacja (q385ctl flash PLIK, bez --recover). Port: 
    // en: The controller answers normally, so it is not in programming mode; nothing was programmed. A plain update changes its firmware (q385ctl flash FILE, without --recover). Port: 
    {kFlashRecoverControllerAnswers, "Beyin normal yanıt veriyor, yani programlama modunda değil; hiçbir şey programlanmadı. Yazılımı normal güncelleme değiştirir (q385ctl flash DOSYA, --recover olmadan). Bağlantı noktası: "},
    // pl: Port jest zajęty przez inny program: 
    // en: The port is in use by another program: 
    {kPortBusy, "Port başka bir program tarafından kullanılıyor: "},
    // pl: Zamknij program, który używa portu, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: Close the program that uses the port, or wait until it has finished, and try again.
    {kPortBusyWayOut, "Portu kullanan programı kapatın veya işini bitirmesini bekleyin ve tekrar deneyin."},
    // pl: Sprawdzone porty: 
    // en: Ports tried: 
    {kCliPortsTried, "Denenen portlar: "},
    // pl: Nie ma żadnego portu szeregowego do sprawdzenia (podaj go opcją --port).
    // en: There is no serial port to try (name one with --port).
    {kCliNoPortsToTry, "Denenecek seri port yok (--port ile bir tane belirtin)."},
    // pl: Sprawdź, czy kabel diagnostyczny jest podłączony do sterownika i do komputera, czy zapłon jest włączony i czy użytkownik należy do grupy dialout (sudo usermod -aG dialout $USER, potem zaloguj się ponownie).
    // en: Check that the diagnostic cable is connected to the controller and to the computer, that the ignition is on and that the user is in the dialout group (sudo usermod -aG dialout $USER, then log in again).
    {kCliControllerCheck, "Teşhis kablosunun beyne ve bilgisayara bağlı olduğunu, kontağın açık olduğunu ve kullanıcının dialout grubunda olduğunu kontrol edin (sudo usermod -aG dialout $USER, ardından yeniden oturum açın)."},
    // pl: Sterownik przechowuje inną wartość niż wybrana: 
    // en: The controller holds another value than the one chosen: 
    {kSetHeldOtherValue, "Beyin seçilenden farklı bir değer tutuyor: "},
    // pl: Wartość została zapisana, ale nie udało się jej odczytać ze sterownika; sprawdź połączenie i odczytaj ustawienia ponownie: 
    // en: The value was written, but it could not be read back from the controller; check the connection and read the settings again: 
    {kSetNotReadBack, "Değer yazıldı, ancak beyinden geri okunamadı; bağlantıyı kontrol edin ve ayarları yeniden okuyun: "},
    // pl: Ta wartość nie jest dostępna dla czujnika temperatury ustawionego w sterowniku; nic nie zostało zapisane: 
    // en: This value is not available for the temperature sensor set in the controller; nothing was written: 
    {kSetNotOfferedForSensor, "Bu değer beyinde ayarlı sıcaklık sensörü için kullanılamaz; hiçbir şey yazılmadı: "},
    // pl: Sterownik nie przechowuje tego ustawienia: 
    // en: The controller does not keep this setting: 
    {kSettingNotKept, "Kontrol ünitesi bu ayarı saklamıyor: "},
    // pl: To ustawienie wymaga oprogramowania sterownika w wersji 2.0 lub nowszej; wersja sterownika: 
    // en: This setting needs controller firmware 2.0 or later; the controller's version: 
    {kSettingNeedsFirmware2, "Bu ayar için kontrol ünitesi yazılımı 2.0 veya daha yenisi gerekir; kontrol ünitesinin sürümü: "},
    // pl: Sterownik ma już zapisane dane montażowe zakładu: 
    // en: The controller already holds the installation data of the workshop: 
    {kMountDataLocked, "Kontrol ünitesinde zaten şu servisin montaj bilgileri kayıtlı: "},
    // pl: Nazwę zakładu można zmienić dopiero po skasowaniu danych montażowych hasłem instalatora (install-data clear).
    // en: The workshop name can be changed only after the installation data have been cleared with the installer password (install-data clear).
    {kMountDataClearFirst, "Servis adı ancak montaj bilgileri montajcı şifresiyle silindikten sonra değiştirilebilir (install-data clear)."},
    // pl: Podaj obecne hasło instalatora:
    // en: Enter the current installer password:
    {kCurrentPasswordPrompt, "Mevcut montajcı şifresini girin:"},
    // pl: Nie można odczytać pliku konfiguracji programu: 
    // en: The program's configuration file cannot be read: 
    {kConfigUnreadable, "Programın yapılandırma dosyası okunamıyor: "},
    // pl: Plik pozostał bez zmian i hasło instalatora nie może zostać sprawdzone. Napraw lub usuń ten plik; po usunięciu obowiązuje znowu hasło producenta, a nazwa zakładu i ostatni port zostają zapomniane.
    // en: The file was left as it is, and the installer password cannot be checked. Repair or remove the file; once it is removed the maker's password applies again, and the workshop name and the last port are forgotten.
    {kConfigUnreadableWayOut, "Dosya olduğu gibi bırakıldı ve montajcı şifresi kontrol edilemiyor. Dosyayı onarın veya silin; silindikten sonra yeniden üreticinin şifresi geçerli olur, servis adı ve son port unutulur."},
    // pl: plik jest uszkodzony
    // en: the file is damaged
    {kFileDamaged, "dosya bozuk"},
    // pl: zapisane hasło instalatora jest uszkodzone
    // en: the stored installer password is damaged
    {kPasswordValueDamaged, "kayıtlı montajcı şifresi bozuk"},
    // pl: Silnik nie pracuje: sterownik nie podaje obrotów ani czasów wtrysku. Uruchom silnik, rozgrzej go i pozostaw na wolnych obrotach, a potem uruchom kalibrację ponownie.
    // en: The engine is not running: the controller reports no engine speed and no injection times. Start the engine, let it warm up and idle, then start the calibration again.
    {kCalibEngineStopped, "Motor çalışmıyor: kontrol ünitesi devir ve enjeksiyon süresi bildirmiyor. Motoru çalıştırın, ısınıp rölantide çalışmasını bekleyin, sonra kalibrasyonu yeniden başlatın."},
    // pl: Poprawka nie jest liczbą: 
    // en: The correction is not a number: 
    {kCorrectionNotNumber, "Düzeltme bir sayı değil: "},
    // pl: Poprawka musi mieścić się w zakresie -3.00 … 6.00 ms: 
    // en: The correction must be within -3.00 … 6.00 ms: 
    {kCorrectionOutOfRange, "Düzeltme -3.00 … 6.00 ms aralığında olmalıdır: "},
    // pl: Nieznane polecenie: 
    // en: Unknown command: 
    {kCliUnknownCommand, "Bilinmeyen komut: "},
    // pl: Nieznana opcja: 
    // en: Unknown option: 
    {kCliUnknownOption, "Bilinmeyen seçenek: "},
    // pl: Brak wartości dla: 
    // en: A value is missing for: 
    {kCliMissingValue, "Şunun için değer eksik: "},
    // pl: Nie podano polecenia.
    // en: No command given.
    {kCliNoCommand, "Komut verilmedi."},
    // pl: Polecenia i opcje opisuje: q385ctl --help
    // en: The commands and options are described by: q385ctl --help
    {kCliSeeHelp, "Komutlar ve seçenekler için: q385ctl --help"},
    // pl: Nie można zapisać śladu łącza do pliku: 
    // en: Cannot write the line trace to the file: 
    {kTraceFileFailed, "Hat izi dosyaya yazılamıyor: "},
    // pl: Tego nie można teraz przerwać; kończę.
    // en: This cannot be stopped now; finishing.
    {kCannotStopNow, "Bu işlem şimdi durdurulamaz; tamamlanıyor."},
    // pl: Plik firmware jest przeznaczony dla innej rodziny sterowników. Rodzina pliku: 
    // en: The firmware file is meant for another controller family. The file's family: 
    {kFirmwareWrongFamily, "Yazılım dosyası başka bir beyin ailesi içindir. Dosyanın ailesi: "},
    // pl: Rodzina sterownika: 
    // en: The controller's family: 
    {kFirmwareControllerFamily, "Beynin ailesi: "},
    // pl: Plik języka jest uszkodzony lub nie można go odczytać; teksty są wyświetlane po polsku: 
    // en: The language file is damaged or cannot be read; texts are shown in Polish: 
    {kLangFileDamaged, "Dil dosyası bozuk veya okunamıyor; metinler Lehçe gösteriliyor: "},
    // pl: Kalibracja przerwana: sterownik zachował poprawkę z pierwszego przebiegu: 
    // en: Calibration stopped: the controller keeps the correction of the first pass: 
    {kCalibStoppedFirstPass, "Kalibrasyon durduruldu: beyin ilk geçişin düzeltmesini koruyor: "},
    // pl: Nie ma ekranu: okno q385 potrzebuje wyświetlacza (DISPLAY lub WAYLAND_DISPLAY). Bez niego te same prace wykonuje q385ctl w wierszu poleceń, a q385 --screenshots KATALOG zapisuje obrazy ekranów.
    // en: No display: the q385 window needs one (DISPLAY or WAYLAND_DISPLAY). Without it, q385ctl does the same work on the command line, and q385 --screenshots DIRECTORY saves pictures of the screens.
    {kNoDisplay, "Ekran yok: q385 penceresi bir ekran gerektirir (DISPLAY veya WAYLAND_DISPLAY). Ekran olmadan aynı işi komut satırında q385ctl yapar, q385 --screenshots DİZİN ise ekranların resimlerini kaydeder."},
    // pl: Baza warsztatu nie zapisuje tej pracy ze sterownikiem: 
    // en: The workshop database is not recording this work with the controller: 
    {kWorkshopNotRecorded, "Atölye veritabanı kontrol ünitesiyle yapılan bu işi kaydetmiyor: "},
    // pl: Praca ze sterownikiem trwa dalej; wpisy zapisane w bazie wcześniej pozostają bez zmian. Zwolnij miejsce na dysku lub popraw uprawnienia albo wskaż inny plik bazy opcją --db.
    // en: Work with the controller goes on; the entries recorded earlier stay as they were. Free disk space or fix the permissions, or name another database file with --db.
    {kWorkshopNotRecordedWayOut, "Kontrol ünitesiyle çalışma devam ediyor; daha önce kaydedilen girişler değişmeden kalır. Diskte yer açın veya izinleri düzeltin ya da --db ile başka bir veritabanı dosyası belirtin."},
    // pl: Baza warsztatu była do końca pracy zajęta przez inny program, więc zdarzenia tej pracy ze sterownikiem nie zostały w niej zapisane: 
    // en: The workshop database was held by another program until the end of the work, so the events of this work with the controller were not recorded in it: 
    {kWorkshopBusyEventsLost, "Atölye veritabanı işin sonuna kadar başka bir program tarafından kullanıldı; bu nedenle kontrol ünitesiyle yapılan bu işin olayları ona kaydedilmedi: "},
    // pl: Praca ze sterownikiem nie zależy od bazy. Zamknij inny program, który używa bazy warsztatu, zanim zaczniesz następną pracę.
    // en: The work with the controller does not depend on the database. Close the other program that uses the workshop database before you start the next work.
    {kWorkshopBusyEventsLostWayOut, "Kontrol ünitesiyle çalışma veritabanına bağlı değildir. Bir sonraki işe başlamadan önce atölye veritabanını kullanan diğer programı kapatın."},
    // pl: plik bazy lub jej katalog jest tylko do odczytu
    // en: the database file or its folder is read-only
    {kWorkshopReadOnly, "veritabanı dosyası veya klasörü salt okunur"},
    // pl: brak miejsca na dysku
    // en: the disk is full
    {kWorkshopFull, "disk dolu"},
    // pl: plik bazy jest uszkodzony
    // en: the database file is damaged
    {kWorkshopDamaged, "veritabanı dosyası bozuk"},
    // pl: baza jest zajęta przez inny program
    // en: another program holds the database
    {kWorkshopBusy, "veritabanı başka bir program tarafından kullanılıyor"},
    // pl: nie można otworzyć pliku bazy
    // en: the database file cannot be opened
    {kWorkshopCannotOpen, "veritabanı dosyası açılamıyor"},
    // pl: Plik bazy warsztatu był uszkodzony i został przeniesiony (nie usunięty) do: 
    // en: The workshop database file was damaged and has been moved (not deleted) to: 
    {kWorkshopMovedAside, "Atölye veritabanı dosyası bozuktu ve (silinmeden) şuraya taşındı: "},
    // pl: Rozpoczęto nową bazę warsztatu; praca ze sterownikiem trwa dalej i jest w niej zapisywana.
    // en: A new workshop database was started; work with the controller goes on and is recorded in it.
    {kWorkshopNewStarted, "Yeni bir atölye veritabanı başlatıldı; kontrol ünitesiyle çalışma devam ediyor ve buna kaydediliyor."},
    // pl: Numer VIN musi mieć 17 znaków: cyfry i litery A–Z bez I, O i Q: 
    // en: A VIN has 17 characters: digits and the letters A–Z without I, O and Q: 
    {kVinInvalid, "VIN 17 karakterden oluşur: rakamlar ve I, O ve Q dışındaki A–Z harfleri: "},
    // pl: Podaj co najmniej jedną daną pojazdu: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    // en: Give at least one vehicle detail: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    {kVehicleNothingToSet, "En az bir araç bilgisi verin: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone."},
    // pl: Zapisano pojazd sterownika: 
    // en: Vehicle of the controller saved: 
    {kVehicleSaved, "Kontrol ünitesinin aracı kaydedildi: "},
    // pl: Do tego sterownika nie przypisano pojazdu: 
    // en: No vehicle is attached to this controller: 
    {kVehicleNone, "Bu kontrol ünitesine araç atanmamış: "},
    // pl: Usunięto właściciela i telefon pojazdu sterownika: 
    // en: Owner and phone erased from the vehicle of controller: 
    {kVehicleForgotten, "Şu kontrol ünitesinin aracından sahip ve telefon silindi: "},
    // pl: Żaden pojazd w bazie warsztatu nie pasuje do: 
    // en: No vehicle in the workshop database matches: 
    {kVehicleNoMatch, "Atölye veritabanında şununla eşleşen araç yok: "},
    // pl: Nie zapisano pojazdu w bazie warsztatu: 
    // en: The vehicle was not saved in the workshop database: 
    {kVehicleNotSaved, "Araç atölye veritabanına kaydedilmedi: "},
    // pl: Brak wizyt w bazie warsztatu.
    // en: No visits in the workshop database.
    {kWorkshopNoVisits, "Atölye veritabanında ziyaret yok."},
    // pl: Baza warsztatu jeszcze nie istnieje: 
    // en: The workshop database does not exist yet: 
    {kWorkshopDbMissing, "Atölye veritabanı henüz yok: "},
    // pl: Nie można odczytać bazy warsztatu: 
    // en: The workshop database cannot be read: 
    {kWorkshopDbUnreadable, "Atölye veritabanı okunamıyor: "},
    // pl: Ta wizyta nie ma kopii ustawień w bazie warsztatu: 
    // en: This visit has no settings backup in the workshop database: 
    {kWorkshopVisitNoBackup, "Bu ziyaretin atölye veritabanında ayar yedeği yok: "},
    // pl: Baza warsztatu jest spójna: 
    // en: The workshop database is sound: 
    {kWorkshopCheckOk, "Atölye veritabanı sağlam: "},
    // pl: Baza warsztatu jest uszkodzona: 
    // en: The workshop database is damaged: 
    {kWorkshopCheckFailed, "Atölye veritabanı bozuk: "},
    // pl: Kopia bazy warsztatu zapisana: 
    // en: Copy of the workshop database written: 
    {kWorkshopCopied, "Atölye veritabanının kopyası yazıldı: "},
    // pl: Nie można zapisać kopii bazy warsztatu; plik docelowy pozostał bez zmian: 
    // en: The copy of the workshop database cannot be written; the target file is unchanged: 
    {kWorkshopCopyFailed, "Atölye veritabanının kopyası yazılamıyor; hedef dosya değişmedi: "},
    // pl: Kopie ustawień w bazie warsztatu:
    // en: Settings backups in the workshop database:
    {kWorkshopBackupsHeader, "Atölye veritabanındaki ayar yedekleri:"},
    // pl: Baza warsztatu nie ma ustawień tego sterownika z pełnego odczytu; podłącz sterownik i utwórz raport bez QUERY: 
    // en: The workshop database holds no settings of a full read of this controller; connect it and make the report without QUERY: 
    {kWorkshopNoSnapshot, "Atölye veritabanında bu kontrol ünitesinin tam okunmuş ayarları yok; üniteyi bağlayın ve raporu QUERY olmadan oluşturun: "},
    // pl: Nie sprawdzono bazy warsztatu: 
    // en: The workshop database was not checked: 
    {kWorkshopNotChecked, "Atölye veritabanı denetlenmedi: "},
    // pl: trzyma ją inny program
    // en: another program holds it
    {kWorkshopHeldBy, "başka bir program onu kullanıyor"},
    // pl: utworzyła ją nowsza wersja programu: schemat 
    // en: made by a newer version of the program: schema 
    {kWorkshopNewerSchema, "programın daha yeni bir sürümüyle oluşturulmuş: şema "},
    // pl: , ten program zna 
    // en: , this program knows 
    {kWorkshopSchemaKnown, ", bu programın bildiği: "},
    // pl: to potok nazwany (FIFO), nie zwykły plik
    // en: a named pipe (FIFO), not a regular file
    {kWorkshopIsFifo, "adlandırılmış bir kanal (FIFO), normal bir dosya değil"},
    // pl: to katalog, nie zwykły plik
    // en: a directory, not a regular file
    {kWorkshopIsDirectory, "bir klasör, normal bir dosya değil"},
    // pl: to plik urządzenia, nie zwykły plik
    // en: a device, not a regular file
    {kWorkshopIsDevice, "bir aygıt, normal bir dosya değil"},
    // pl: to nie jest baza warsztatu (ani plik SQLite)
    // en: not a workshop database (not an SQLite file)
    {kWorkshopNotSqlite, "atölye veritabanı değil (SQLite dosyası değil)"},
    // pl: to nie jest baza warsztatu (to plik SQLite innego programu)
    // en: not a workshop database (another program's SQLite file)
    {kWorkshopOtherSqlite, "atölye veritabanı değil (başka bir programın SQLite dosyası)"},
    // pl: to nie jest baza warsztatu (plik SQLite bez jej oznaczenia, którego nie da się odczytać)
    // en: not a workshop database (an SQLite file without its mark that cannot be read)
    {kWorkshopUnreadableSqlite, "atölye veritabanı değil (işareti olmayan ve okunamayan bir SQLite dosyası)"},
    // pl: Praca ze sterownikiem trwa dalej. 
    // en: Work with the controller goes on. 
    {kWorkshopWorkGoesOn, "Kontrol ünitesiyle çalışma devam ediyor. "},
    // pl: Wpisy zapisane wcześniej pozostają bez zmian. Zamknij drugi program, który używa pliku bazy, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: The entries recorded earlier stay as they were. Close the other program that uses the database file, or wait until it has finished, and try again.
    {kWorkshopBusyAdvice, "Daha önce kaydedilen girişler değişmeden kalır. Veritabanı dosyasını kullanan diğer programı kapatın ya da işini bitirmesini bekleyin ve yeniden deneyin."},
    // pl: Plik pozostał bez zmian. Użyj nowszej wersji programu albo wskaż inny plik bazy opcją --db.
    // en: The file was left unchanged. Use the newer version of the program, or name another database file with --db.
    {kWorkshopNewerAdvice, "Dosya değiştirilmedi. Programın daha yeni sürümünü kullanın ya da --db ile başka bir veritabanı dosyası belirtin."},
    // pl: Plik pozostał bez zmian. Wskaż plik bazy warsztatu opcją --db albo przenieś ten plik w inne miejsce.
    // en: The file was left unchanged. Name the workshop database file with --db, or move this file out of the way.
    {kWorkshopNotOursAdvice, "Dosya değiştirilmedi. --db ile atölye veritabanı dosyasını belirtin ya da bu dosyayı başka bir yere taşıyın."},
    // pl: Popraw uprawnienia lub ścieżkę albo wskaż inny plik bazy opcją --db.
    // en: Fix the permissions or the path, or name another database file with --db.
    {kWorkshopCannotOpenAdvice, "İzinleri ya da yolu düzeltin veya --db ile başka bir veritabanı dosyası belirtin."},
    // pl: Nie usuwaj tego pliku: odłóż go na bok i, jeśli ją masz, wstaw w jego miejsce kopię zrobioną wcześniej poleceniem workshop backup.
    // en: Do not delete this file: put it aside and, if you have one, put a copy made earlier with workshop backup in its place.
    {kWorkshopDamagedAdvice, "Bu dosyayı silmeyin: bir kenara ayırın ve varsa daha önce workshop backup ile alınmış bir kopyayı yerine koyun."},
    // pl: Kopia ustawień z wizyty 
    // en: The settings backup of visit 
    {kBackupAltered, "Ziyaretin ayar yedeği "},
    // pl:  zmieniła się od chwili zapisania: SHA-256 zapisany 
    // en:  has changed since it was kept: SHA-256 kept 
    {kBackupAlteredKept, " kaydedildiğinden beri değişmiş: kaydedilen SHA-256 "},
    // pl: , obecny 
    // en: , now 
    {kBackupAlteredNow, ", şimdiki "},
    // pl: Nic nie wpisano do sterownika; wybierz inną kopię.
    // en: Nothing was written to the controller; choose another backup.
    {kBackupAlteredNothing, "Kontrol ünitesine hiçbir şey yazılmadı; başka bir yedek seçin."},
    // pl: zmieniona
    // en: changed
    {kRestoreBackupAltered, "değişmiş"},
    // pl: Raport z montażu instalacji gazowej
    // en: Gas installation report
    {kReportTitle, "Gaz sistemi montaj raporu"},
    // pl: Zakład
    // en: Workshop
    {kReportWorkshop, "Servis"},
    // pl: Instalator
    // en: Installer
    {kReportInstaller, "Montajcı"},
    // pl: Data raportu
    // en: Report date
    {kReportDate, "Rapor tarihi"},
    // pl: Pojazd
    // en: Vehicle
    {kReportVehicle, "Araç"},
    // pl: Nr rejestracyjny
    // en: Registration plate
    {kReportPlate, "Plaka"},
    // pl: Numer VIN
    // en: VIN number
    {kReportVin, "VIN numarası"},
    // pl: Marka i model
    // en: Make and model
    {kReportMakeModel, "Marka ve model"},
    // pl: Silnik [cm3]
    // en: Engine [cm3]
    {kReportEngine, "Motor [cm3]"},
    // pl: Rok produkcji
    // en: Year
    {kReportYear, "Model yılı"},
    // pl: Przebieg [km]
    // en: Odometer [km]
    {kReportOdometer, "Kilometre [km]"},
    // pl: Właściciel
    // en: Owner
    {kReportOwner, "Araç sahibi"},
    // pl: Telefon
    // en: Phone
    {kReportPhone, "Telefon numarası"},
    // pl: Sterownik
    // en: Controller
    {kReportController, "Beyin"},
    // pl: Dane montażowe
    // en: Installation data
    {kReportInstallation, "Montaj bilgileri"},
    // pl: Data montażu instalacji
    // en: Installation date
    {kReportMountDate, "Montaj tarihi"},
    // pl: Montował
    // en: Installed by
    {kReportMountName, "Montajı yapan"},
    // pl: Dysze wtryskiwaczy gazowych [mm]
    // en: Gas injector nozzles [mm]
    {kReportInjectorSize, "Gaz enjektör memeleri [mm]"},
    // pl: Pojemność skokowa [cm3]
    // en: Engine capacity [cm3]
    {kReportEngineCapacity, "Motor hacmi [cm3]"},
    // pl: Ustawienia główne
    // en: Main settings
    {kReportMainSettings, "Ana ayarlar"},
    // pl: Poprawki i kalibracja
    // en: Corrections and calibration
    {kReportCorrections, "Düzeltmeler ve kalibrasyon"},
    // pl: Ostatnia kalibracja
    // en: Last calibration
    {kReportLastCalibration, "Son kalibrasyon"},
    // pl: brak danych
    // en: not known
    {kReportNotKnown, "bilgi yok"},
    // pl: Mapa wtrysku [%]
    // en: Injection map [%]
    {kReportMap, "Enjeksiyon haritası [%]"},
    // pl: Obroty silnika [obr/min]
    // en: Engine speed [rpm]
    {kReportAxisRpm, "Motor devri [d/dk]"},
    // pl: Czas wtrysku benzyny [ms]
    // en: Petrol injection time [ms]
    {kReportAxisPetrol, "Benzin enjeksiyon süresi [ms]"},
    // pl: Błędy przy ostatnim odczycie
    // en: Errors at the last read
    {kReportErrors, "Son okumadaki hatalar"},
    // pl: Nie odczytano
    // en: Not read
    {kReportErrorsNotRead, "Okunmadı"},
    // pl: Przerwana praca przy sterowniku
    // en: Interrupted work on the controller
    {kReportUnfinished, "Kontrol ünitesinde yarıda kalan iş"},
    // pl: rozpoczęto i nie zakończono; odczytaj sterownik i powtórz tę pracę
    // en: started and not finished; read the controller and do this work again
    {kReportUnfinishedLine, "başlatıldı ve tamamlanmadı; kontrol ünitesini okuyun ve bu işi tekrarlayın"},
    // pl: Następny przegląd instalacji
    // en: Next inspection of the installation
    {kReportNextInspection, "Sistemin bir sonraki bakımı"},
    // pl: h jazdy na LPG
    // en: h of driving on LPG
    {kReportHoursOnGas, "saat LPG ile sürüş"},
    // pl: Podpis instalatora
    // en: Installer's signature
    {kReportSignature, "Montajcı imzası"},
    // pl: Nie można zapisać raportu: 
    // en: The report cannot be written: 
    {kReportWriteFailed, "Rapor yazılamadı: "},
    // pl: Plik raportu nie został utworzony ani zmieniony; sprawdź katalog i wolne miejsce, a potem utwórz raport ponownie.
    // en: The report file was neither created nor changed; check the directory and the free space, then make the report again.
    {kReportFileUnchanged, "Rapor dosyası oluşturulmadı ve değiştirilmedi; dizini ve boş alanı kontrol edip raporu yeniden oluşturun."},
    // pl: Raport zapisuje się do pliku .pdf lub .html: 
    // en: The report is written to a .pdf or .html file: 
    {kReportBadExtension, "Rapor .pdf veya .html dosyasına yazılır: "},
    // pl: Raport zapisanego pojazdu wymaga bazy danych warsztatu, której ta wersja programu nie ma; nic nie zostało zapisane. Bez QUERY raport powstaje dla podłączonego sterownika.
    // en: A report of a stored vehicle needs the workshop database, which this version of the program does not have; nothing was written. Without QUERY the report is made for the connected controller.
    {kReportNeedsDatabase, "Kayıtlı bir aracın raporu için servis veritabanı gerekir, bu program sürümünde yoktur; hiçbir şey yazılmadı. QUERY olmadan rapor bağlı beyin için oluşturulur."},
    {kEditMenu, "Düzen"},
    {kUndo, "Geri al"},
    {kRedo, "Yinele"},
    {kUndoNeedsLink, "Geri alma ve yineleme için beyne bağlantı gerekir. Hiçbir şey değiştirilmedi; bağlanıp yeniden deneyin."},
    {kUndoMapFailed, "Beyin geri yüklenen enjeksiyon haritası değerlerini kabul etmedi. Ekran beyindeki değerleri gösteriyor; yeniden deneyin."},
    {kUndoCurveFailed, "Beyin geri yüklenen enjeksiyon süresi düzeltmelerini kabul etmedi. Ekran beyindeki değerleri gösteriyor; yeniden deneyin."},
    // pl: T. LPG [°C]
    // en: LPG temp. [°C]
    {kGasTempDialCelsius, "LPG sıc. [°C]"},
    // pl: Praca na LPG
    // en: Running on LPG
    {kChartGasBand, "LPG ile çalışma"},
    // pl: Skala słupków:
    // en: Bar scale:
    {kBarScaleLabel, "Çubuk ölçeği:"},
    // pl: dopasowana
    // en: fitted
    {kBarScaleFitted, "uyarlanmış"},
    // pl: Obroty [rpm]
    // en: Engine speed [rpm]
    {kMapSpeedAxis, "Devir [rpm]"},
    // pl: Czas wtrysku benzyny [ms]
    // pl: mniej gazu
    // en: less gas
    {kMapLessGas, "daha az gaz"},
    // pl: więcej gazu
    // en: more gas
    {kMapMoreGas, "daha fazla gaz"},
    // pl: Punkty w pasmach obciążenia (benzyna / LPG); zielone: dość do obliczenia
    // en: Points per load band (petrol / LPG); green: enough to compute
    {kMapCreateBandPoints, "Yük aralığı başına nokta (benzin / LPG); yeşil: hesap için yeterli"},
    // pl: Kliknij, aby zobaczyć kody błędów sterownika
    // en: Click to see the controller's error codes
    {kOpenErrorCodesTip, "Kontrol ünitesinin hata kodlarını görmek için tıklayın"},
    // pl: Wygląd
    // en: Appearance
    {kThemeMenu, "Görünüm"},
    // pl: Jak pulpit
    // en: As the desktop
    {kThemeDesktop, "Masaüstü gibi"},
    // pl: Jasny
    // en: Light
    {kThemeLight, "Açık"},
    // pl: Ciemny
    // en: Dark
    {kThemeDark, "Koyu"},
    // pl: Jednostka: 
    // en: Unit: 
    {kTipUnit, "Birim: "},
    // pl: Zakres: 
    // en: Range: 
    {kTipRange, "Aralık: "},
    // pl: , krok 
    // en: , step 
    {kTipStep, ", adım "},
    // pl: Do wyboru: 
    // en: Choices: 
    {kTipChoices, "Seçenekler: "},
    // pl: Zaznaczone: włączone, puste: wyłączone
    // en: Ticked: on, clear: off
    {kTipCheckBox, "İşaretli: açık, boş: kapalı"},
    // pl: obr/min
    // en: rpm
    {kUnitRpm, "dev/dak"},
    // pl: sek
    // en: s
    {kUnitSecond, "sn"},
    // The workshop screen and the vehicle dialog
    // pl: Warsztat
    // en: Workshop
    {kWsScreen, "Atölye"},
    // pl: Szukaj (nr rejestracyjny, VIN, numer seryjny, właściciel):
    // en: Search (plate, VIN, serial number, owner):
    {kWsSearchLabel, "Ara (plaka, VIN, seri numarası, araç sahibi):"},
    // pl: Ostatnia wizyta
    // en: Last visit
    {kWsColLastVisit, "Son ziyaret"},
    // pl: Data wizyty
    // en: Visit date
    {kWsColDate, "Ziyaret tarihi"},
    // pl: Program
    // en: Program
    {kWsColProgram, "Program"},
    // pl: Wersja oprogramowania
    // en: Firmware version
    {kWsColFirmware, "Yazılım sürümü"},
    // pl: Zdarzenia
    // en: Events
    {kWsColEvents, "Olaylar"},
    // pl: Godzina
    // en: Time
    {kWsColTime, "Saat"},
    // pl: Rodzaj
    // en: Kind
    {kWsColKind, "Tür"},
    // pl: Wynik
    // en: Result
    {kWsColResult, "Sonuç"},
    // pl: Szczegóły
    // en: Details
    {kWsColDetail, "Ayrıntılar"},
    // pl: nieudane
    // en: failed
    {kWsResultFailed, "başarısız"},
    // pl: nieudane: 
    // en: failed: 
    {kWsFailedCount, "başarısız: "},
    // pl: nie dokończono
    // en: not finished
    {kWsResultUnfinished, "tamamlanmadı"},
    // pl: nie dokończone: 
    // en: not finished: 
    {kWsUnfinishedCount, "tamamlanmayan: "},
    // pl: odczyt
    // en: read
    {kWsKindRead, "okuma"},
    // pl: zapis
    // en: write
    {kWsKindWrite, "yazma"},
    // pl: kopia ustawień
    // en: settings backup
    {kWsKindBackup, "ayar yedeği"},
    // pl: kalibracja
    // en: calibration
    {kWsKindCalibration, "kalibrasyon"},
    // pl: mapa wtrysku
    // en: injection map
    {kWsKindMap, "enjeksiyon haritası"},
    // pl: korekty
    // en: corrections
    {kWsKindCorrections, "düzeltmeler"},
    // pl: kody błędów
    // en: error codes
    {kWsKindErrors, "hata kodları"},
    // pl: kasowanie błędów
    // en: errors cleared
    {kWsKindErrorsCleared, "hatalar silindi"},
    // pl: aktualizacja oprogramowania
    // en: firmware update
    {kWsKindFirmware, "yazılım güncelleme"},
    // pl: ustawienia fabryczne
    // en: factory settings
    {kWsKindFactoryReset, "fabrika ayarları"},
    // pl: przegląd
    // en: inspection
    {kWsKindInspection, "bakım"},
    // pl: dane montażowe
    // en: installation data
    {kWsKindInstallation, "montaj bilgileri"},
    // pl: trwa
    // en: in progress
    {kWsVisitGoingOn, "sürüyor"},
    // pl: Nic nie znaleziono.
    // en: Nothing found.
    {kWsNothingFound, "Hiçbir şey bulunamadı."},
    // pl: Baza warsztatu jest jeszcze pusta: powstaje przy pierwszym połączeniu ze sterownikiem. Plik: 
    // en: The workshop database is still empty: it is created at the first connection to a controller. File: 
    {kWsNoDatabase, "Atölye veritabanı henüz boş: beyinle ilk bağlantıda oluşturulur. Dosya: "},
    // pl: Nie można odczytać bazy warsztatu; praca ze sterownikiem trwa bez niej: 
    // en: The workshop database cannot be read; work with the controller goes on without it: 
    {kWsCannotOpen, "Atölye veritabanı okunamıyor; beyinle çalışma onsuz sürüyor: "},
    // pl: Program nie prowadzi bazy warsztatu (tryb demonstracyjny lub brak pliku bazy).
    // en: The program keeps no workshop database (demonstration mode or no database file).
    {kWsNoRecord, "Program atölye veritabanı tutmuyor (tanıtım modu veya veritabanı dosyası yok)."},
    // pl: Przywróć kopię z tej wizyty
    // en: Restore this visit's backup
    {kWsRestoreButton, "Bu ziyaretin yedeğini geri yükle"},
    // pl: Raport...
    // en: Report...
    {kWsReportButton, "Rapor..."},
    // pl: Pojazd...
    // en: Vehicle...
    {kWsVehicleButton, "Araç..."},
    // pl: Zapomnij właściciela
    // en: Forget the owner
    {kWsForgetButton, "Araç sahibini unut"},
    // pl: Przy tej wizycie nie zachowano kopii ustawień; wybierz wizytę z zapisem (w kolumnie zdarzeń: kopia ustawień).
    // en: No settings backup was kept with this visit; choose a visit with a write (events column: settings backup).
    {kWsNoBackup, "Bu ziyarette ayar yedeği saklanmadı; yazma yapılmış bir ziyaret seçin (olaylar sütununda: ayar yedeği)."},
    // pl: Uwaga: kopia pochodzi z innego sterownika, o numerze seryjnym 
    // en: Note: the backup comes from another controller, serial number 
    {kWsOtherController, "Dikkat: yedek başka bir beyinden alınmış, seri numarası "},
    // pl: Wpisywanie kopii ustawień z bazy warsztatu...
    // en: Writing the backup from the workshop database...
    {kWsRestoreWait, "Atölye veritabanındaki yedek yazılıyor..."},
    // pl: Sterownik ma teraz ustawienia z kopii.
    // en: The controller now holds the backup's settings.
    {kWsRestoreHolds, "Beyin artık yedekteki ayarları taşıyor."},
    // pl: Sterownik przechowuje inne wartości niż kopia w ustawieniach: 
    // en: The controller holds values other than the backup's in these settings: 
    {kWsRestoreDiffers, "Beyin şu ayarlarda yedektekinden farklı değerler taşıyor: "},
    // pl: Nie udało się odczytać ustawień ze sterownika po zapisie; sprawdź połączenie i odczytaj je ponownie: 
    // en: The settings could not be read from the controller after the write; check the connection and read them again: 
    {kWsRestoreNotRead, "Yazmadan sonra ayarlar beyinden okunamadı; bağlantıyı kontrol edip yeniden okuyun: "},
    // pl: Nie można przygotować kopii do zapisu (plik tymczasowy); nic nie zapisano: 
    // en: The backup cannot be prepared for writing (temporary file); nothing was written: 
    {kWsTempFileFailed, "Yedek yazmaya hazırlanamıyor (geçici dosya); hiçbir şey yazılmadı: "},
    // pl: Zapomnieć nazwisko i telefon właściciela pojazdu? Wizyty pozostaną zapisane przy numerze seryjnym sterownika: 
    // en: Forget the name and phone of the vehicle's owner? The visits stay recorded under the controller's serial number: 
    {kWsForgetQuestion, "Araç sahibinin adı ve telefonu unutulsun mu? Ziyaretler beynin seri numarasıyla kayıtlı kalır: "},
    // pl: Tego sterownika nie ma jeszcze w bazie warsztatu; połącz się z nim, a zostanie zapisany: 
    // en: This controller is not in the workshop database yet; connect to it and it will be recorded: 
    {kWsControllerNotRecorded, "Bu beyin henüz atölye veritabanında yok; ona bağlanın, kaydedilecektir: "},
    // pl: Nr rejestracyjny:
    // en: Plate:
    {kWsPlateLabel, "Plaka:"},
    // pl: VIN:
    // en: VIN:
    {kWsVinLabel, "VIN:"},
    // pl: Marka:
    // en: Make:
    {kWsMakeLabel, "Araç markası:"},
    // pl: Model:
    // en: Model:
    {kWsModelLabel, "Model:"},
    // pl: Pojemność silnika (cm3):
    // en: Engine capacity (cm3):
    {kWsEngineLabel, "Motor hacmi (cm3):"},
    // pl: Rok produkcji:
    // en: Year of manufacture:
    {kWsYearLabel, "Üretim yılı:"},
    // pl: Przebieg (km):
    // en: Odometer (km):
    {kWsOdometerLabel, "Kilometre (km):"},
    // pl: Właściciel:
    // en: Owner:
    {kWsOwnerLabel, "Araç sahibi:"},
    // pl: Telefon:
    // en: Phone:
    {kWsPhoneLabel, "Telefon numarası:"},
    // pl: VIN to 17 znaków: cyfry i litery A-Z bez I, O i Q. Popraw: 
    // en: A VIN is 17 characters: digits and letters A-Z without I, O and Q. Correct: 
    {kWsBadVin, "VIN 17 karakterdir: rakamlar ve I, O, Q dışındaki A-Z harfleri. Düzeltin: "},
    // pl: Wpisz liczbę całkowitą w zakresie 
    // en: Enter a whole number in the range 
    {kWsBadNumber, "Tam sayı girin, aralık "},
    // pl: Pojazd: 
    // en: Vehicle: 
    {kWsVehicleOf, "Araç: "},
    // pl: nie przypisano
    // en: not assigned
    {kWsNoVehicle, "atanmadı"},
    // pl: Drukuj...
    // en: Print...
    {kWsPrintButton, "Yazdır..."},
    // pl: Zapisz raport (PDF/HTML)...
    // en: Save the report (PDF/HTML)...
    {kWsSaveReportButton, "Raporu kaydet (PDF/HTML)..."},
    // pl: Raport PDF (*.pdf)|*.pdf|Raport HTML (*.html)|*.html|
    // en: PDF report (*.pdf)|*.pdf|HTML report (*.html)|*.html|
    {kWsReportFilter, "PDF rapor (*.pdf)|*.pdf|HTML rapor (*.html)|*.html|"},
    // pl: Przy tej wizycie nie odczytano wszystkich ustawień sterownika, więc nie ma z czego zrobić raportu; wybierz inną wizytę: 
    // en: Not all of the controller's settings were read in this visit, so there is nothing to make a report from; choose another visit: 
    {kWsNoSnapshot, "Bu ziyarette beynin tüm ayarları okunmadı, bu yüzden rapor hazırlanacak veri yok; başka bir ziyaret seçin: "},
    // pl: Zapisano raport: 
    // en: Report saved: 
    {kWsReportSaved, "Rapor kaydedildi: "},
    // Honest progress: auto-calibration stages and summary, installation data, password, service buttons
    // pl: Przygotowanie
    // en: Preparation
    {kCalibStagePrepare, "Hazırlık"},
    // pl: Ciśnienie odniesienia, praca na benzynie
    // en: Pressure reference, running on petrol
    {kCalibStagePressurePetrol, "Referans basınç, benzinle çalışma"},
    // pl: Ciśnienie na LPG
    // en: Pressure on LPG
    {kCalibStagePressureGas, "LPG'de basınç"},
    // pl: Benzyna, przebieg %1 z %2
    // en: Petrol, pass %1 of %2
    {kCalibStagePassPetrol, "Benzin, %1. geçiş (toplam %2)"},
    // pl: LPG, przebieg %1 z %2
    // en: LPG, pass %1 of %2
    {kCalibStagePassGas, "LPG, %1. geçiş (toplam %2)"},
    // pl: Wynik
    // pl: ustawienia sterownika
    // en: controller settings
    {kCalibStepSettings, "beyin ayarları"},
    // pl: przełączanie paliwa
    // en: switching fuel
    {kCalibStepSwitch, "yakıt geçişi"},
    // pl: stabilizacja obrotów
    // en: engine settling
    {kCalibStepSettle, "devir oturuyor"},
    // pl: pomiar
    // en: measuring
    {kCalibStepMeasure, "ölçüm"},
    // pl: pozostało ok. %1
    // en: about %1 left
    {kCalibTimeLeft, "yaklaşık %1 kaldı"},
    // pl: Autokalibracja nie została dokończona.
    // en: Auto-calibration did not complete.
    {kCalibNotFinished, "Otomatik kalibrasyon tamamlanmadı."},
    // pl: Poprawka zapisana do wszystkich cylindrów: %1 ms
    // en: Correction written to all cylinders: %1 ms
    {kCalibSummaryWritten, "Düzeltme tüm silindirlere yazıldı: %1 ms"},
    // pl: Sterownik ma poprawkę z pierwszego przebiegu: %1 ms
    // en: The controller holds the first pass's correction: %1 ms
    {kCalibSummaryFirstPassKept, "Beyin ilk geçişin düzeltmesini tutuyor: %1 ms"},
    // pl: Poprawka w sterowniku: %1 ms
    // en: Correction in the controller: %1 ms
    {kCalibSummaryUnchanged, "Beyindeki düzeltme: %1 ms"},
    // pl: Ciśnienie odniesienia: %1 kPa, ciśnienie przełączenia: %2 kPa
    // en: Pressure reference: %1 kPa, switch-over pressure: %2 kPa
    {kCalibSummaryPressure, "Referans basınç: %1 kPa, geçiş basıncı: %2 kPa"},
    // pl: Czas wtrysku benzyny: na benzynie / na LPG / różnica
    // en: Petrol injection time: on petrol / on LPG / difference
    {kCalibSummaryTimes, "Benzin enjeksiyon süresi: benzinde / LPG'de / fark"},
    // pl: Przebieg %1: %2 / %3 / %4 ms
    // en: Pass %1: %2 / %3 / %4 ms
    {kCalibSummaryPass, "Geçiş %1: %2 / %3 / %4 ms"},
    // pl:  (odrzucona jako odstająca)
    // en:  (dropped as an outlier)
    {kCalibSummaryDropped, " (aykırı değer olarak atıldı)"},
    // pl: Skasować dane montażowe zapisane w sterowniku (zakład montujący, data montażu, rozmiar wtryskiwaczy, pojemność silnika)? Tego nie można cofnąć.
    // en: Clear the installation data stored in the controller (installer, installation date, injector size, engine capacity)? This cannot be undone.
    {kMountDataClearQuestion, "Beyinde kayıtlı montaj bilgileri silinsin mi (montajı yapan firma, montaj tarihi, enjektör boyutu, motor hacmi)? Bu geri alınamaz."},
    // pl: Dane montażowe zostały skasowane w sterowniku.
    // en: The installation data has been cleared in the controller.
    {kMountDataCleared, "Montaj bilgileri beyinde silindi."},
    // pl: Wielkość liter ma znaczenie. Wpisz hasło ponownie albo zamknij okno.
    // en: Upper and lower case matter. Type the password again or close the window.
    {kWrongPasswordTryAgain, "Büyük ve küçük harf fark eder. Şifreyi yeniden yazın ya da pencereyi kapatın."},
    // pl: Silnik pracuje teraz na benzynie.
    // en: The engine is running on petrol now.
    {kServiceOnPetrolNow, "Motor şu anda benzinle çalışıyor."},
    // pl: Sterownik nie podaje teraz pracy na LPG (silnik stoi albo brak danych na żywo).
    // en: The controller does not report running on LPG now (the engine is stopped or there are no live values).
    {kServiceFuelUnknown, "Beyin şu anda LPG ile çalışma bildirmiyor (motor duruyor ya da canlı veri yok)."},
    // pl: Nic nie zostało wysłane do sterownika.
    // en: Nothing was sent to the controller.
    {kServiceNothingSent, "Beyine hiçbir şey gönderilmedi."},
    // Outside texts shown safely, honest outputs after a cut line, the password entry
    // pl: Dane pojazdu nie mogą zawierać znaków sterujących (tabulator, koniec wiersza, ESC, DEL); nic nie zostało zapisane: 
    // en: Vehicle details must not contain control characters (tab, line end, ESC, DEL); nothing was saved: 
    {kVehicleControlBytes, "Araç bilgileri kontrol karakteri içeremez (sekme, satır sonu, ESC, DEL); hiçbir şey kaydedilmedi: "},
    // pl: Sterownik nie potwierdził zmiany obszaru mapy: nie wiadomo, czy ją otrzymał.
    // en: The controller did not confirm the change of the map region: it is not known whether it received it.
    {kMapCutRegionUnconfirmed, "Kontrol ünitesi harita bölgesinin değişikliğini onaylamadı: alıp almadığı bilinmiyor."},
    // pl: Sterownik przyjął zmianę obszaru mapy, ale nie potwierdził jej zatwierdzenia: nie wiadomo, czy działa już zmieniona mapa.
    // en: The controller took the change of the map region but did not confirm committing it: it is not known whether the changed map is in effect.
    {kMapCutCommitUnconfirmed, "Kontrol ünitesi harita bölgesinin değişikliğini aldı, ancak uygulandığını onaylamadı: değiştirilen haritanın etkin olup olmadığı bilinmiyor."},
    // pl: Gdy sterownik znów odpowiada, sprawdź mapę poleceniem q385ctl map show. Nie powtarzaj od razu add ani sub: jeśli sterownik przyjął zmianę, zostałaby dodana dwa razy; set, clear i cell można bezpiecznie powtórzyć.
    // en: When the controller answers again, check the map with q385ctl map show. Do not repeat add or sub straight away: if the controller took the change, it would be added twice; set, clear and cell can safely be repeated.
    {kMapCutWayOut, "Kontrol ünitesi yeniden yanıt verdiğinde haritayı q385ctl map show ile kontrol edin. add veya sub komutunu hemen tekrarlamayın: kontrol ünitesi değişikliği aldıysa iki kez eklenir; set, clear ve cell güvenle tekrarlanabilir."},
    // pl: Krzywa korekt została wysłana do sterownika, ale nie udało się jej odczytać z powrotem; sprawdź połączenie i wyświetl ją ponownie (q385ctl corrections show).
    // en: The correction curve was sent to the controller, but it could not be read back; check the connection and show it again (q385ctl corrections show).
    {kCorrectionsNotReadBack, "Düzeltme eğrisi kontrol ünitesine gönderildi, ancak geri okunamadı; bağlantıyı kontrol edin ve yeniden görüntüleyin (q385ctl corrections show)."},
    // pl: Wpisane hasło jest dłuższe niż 64 znaki, więc nie może być prawidłowe; nie zostało sprawdzone.
    // en: The password typed is longer than 64 characters, so it cannot be right; it was not checked.
    {kPasswordEntryTooLong, "Girilen şifre 64 karakterden uzun, bu yüzden doğru olamaz; kontrol edilmedi."},
    // pl: Po pięciu błędnych hasłach z rzędu każda następna próba czeka dłużej: sprawdzenie za %1 s.
    // en: After five wrong passwords in a row each further try waits longer: the check in %1 s.
    {kPasswordCheckDelayed, "Üst üste beş yanlış şifreden sonra her yeni deneme daha uzun bekler: kontrol %1 sn sonra."},
    // pl: Plik nie zawiera %1: pozostawiono wartości, które ma sterownik.
    // en: The file holds no %1: kept what the controller has.
    {kSettingsFileKeptController, "Dosyada %1 yok: beyindeki değerler korundu."},
    // pl: błąd pamięci sterownika (EEPROM): %1
    // en: controller memory fault (EEPROM): %1
    {kControllerMemoryFault, "beyin bellek arızası (EEPROM): %1"},
    // pl: AUTO
    // en: AUTO
    {kFuelAuto, "OTOMATİK"},
    // pl: AUTO, teraz %1
    // en: AUTO, now %1
    {kFuelAutoInUse, "OTOMATİK, şu anda %1"},
    // pl: Oprogramowanie sterownika w wersji %1 nie ma danych montażowych (mają je wersje od 2.0).
    // en: Firmware %1 of the controller has no installation data (firmware 2.0 and later keep them).
    {kFirmwareHasNoMountData, "Beyin yazılımı %1 sürümünde montaj bilgisi yok (2.0 ve sonraki sürümlerde var)."},
    // pl: Nie udało się odczytać czasów pracy ze sterownika: plik ma czasy odczytane wcześniej (0, gdy nie odczytano żadnych). Zapisz ustawienia ponownie, aby je mieć.
    // en: The working times could not be read from the controller: the file holds those read before (0 when none were read). Save the settings again to have them.
    {kWorkTimesNotReadForFile, "Çalışma süreleri beyinden okunamadı: dosyada daha önce okunanlar var (hiç okunmadıysa 0). Bunları almak için ayarları yeniden kaydedin."},
};

constexpr SControlText kControls[] = {
    // CMainMenuTexts
    // pl: Plik
    // en: File
    {T::MainMenu, MainMenuId::kFileMenu, "Dosya"},
    // pl: Język
    // en: Language
    {T::MainMenu, MainMenuId::kLanguageMenu, "Dil"},
    // pl: Dokumentacja
    // en: Documentation
    {T::MainMenu, MainMenuId::kDocumentationMenu, "Belgeler"},
    // pl: O programie
    // en: About
    {T::MainMenu, MainMenuId::kAboutMenu, "Hakkında"},
    // pl: Wczytaj ustawienia z pliku...
    // en: Load settings from file...
    {T::MainMenu, MainMenuId::kLoadSettings, "Ayarları dosyadan yükle..."},
    // pl: Zapisz ustawienia do pliku...
    // en: Save settings to file...
    {T::MainMenu, MainMenuId::kSaveSettings, "Ayarları dosyaya kaydet..."},
    // pl: Wyjście
    // en: Exit
    {T::MainMenu, MainMenuId::kExit, "Çıkış"},
    // pl: Polski
    // en: Polish
    {T::MainMenu, MainMenuId::kPolish, "Lehçe"},
    // pl: Rosyjski
    // en: Russian
    {T::MainMenu, MainMenuId::kRussian, "Rusça"},
    // pl: Angielski
    // en: English
    {T::MainMenu, MainMenuId::kEnglish, "İngilizce"},
    // pl: Niemiecki
    // en: German
    {T::MainMenu, MainMenuId::kGerman, "Almanca"},
    // pl: Włoski
    // en: Italian
    {T::MainMenu, MainMenuId::kItalian, "İtalyanca"},
    // pl: Tajski
    // en: Thai
    {T::MainMenu, MainMenuId::kThai, "Tayca"},
    // pl: Turecki
    // en: Turkish
    {T::MainMenu, MainMenuId::kTurkish, "Türkçe"},
    // pl: Hiszpański
    // en: Spanish
    {T::MainMenu, MainMenuId::kSpanish, "İspanyolca"},
    // pl: Portugalski
    // en: Portuguese
    {T::MainMenu, MainMenuId::kPortuguese, "Portekizce"},
    // pl: Chiński
    // en: Chinese
    {T::MainMenu, MainMenuId::kChinese, "Çince"},
    // pl: Dokumentacja...
    // en: Documentation...
    {T::MainMenu, MainMenuId::kDocumentation, "Belgeler..."},
    // pl: O programie...
    // en: About...
    {T::MainMenu, MainMenuId::kAbout, "Program hakkında..."},
    // pl: Ustawienia
    // en: Settings
    {T::MainMenu, MainMenuId::kToolSettings, "Ayarlar"},
    // pl: Wyświetlacz
    // en: Display
    {T::MainMenu, MainMenuId::kToolDisplay, "Gösterge"},
    // pl: Autokalibracja
    // en: Auto-calibration
    {T::MainMenu, MainMenuId::kToolAutoSetup, "Oto kalibrasyon"},
    // pl: Tworzenie mapy
    // en: Map creation
    {T::MainMenu, MainMenuId::kToolMapCreate, "Harita oluştur"},
    // pl: Poprawki
    // en: Corrections
    {T::MainMenu, MainMenuId::kToolCorrections, "Düzeltmeler"},
    // pl: Korekta mapy
    // en: Map correction
    {T::MainMenu, MainMenuId::kToolMapCorrection, "Harita düzeltme"},
    // pl: Czujnik poziomu
    // en: Level sender
    {T::MainMenu, MainMenuId::kToolFuelSensor, "Seviye sensörü"},
    // pl: Kody błędów
    // en: Error codes
    {T::MainMenu, MainMenuId::kToolErrorCodes, "Hata kodları"},
    // pl: Serwis
    // en: Service tools
    {T::MainMenu, MainMenuId::kToolService, "Servis"},
    // pl: Informacje
    // en: Information
    {T::MainMenu, MainMenuId::kToolDeviceInfo, "Bilgi"},
    // pl: Ustawienia fabryczne
    // en: Factory settings
    {T::MainMenu, MainMenuId::kToolFactorySettings, "Fabrika ayarları"},

    // CLPGBarTexts
    // pl: Błąd komunikacji
    // en: Communication error
    {T::LPGBar, LPGBarId::kLinkStatus, "İletişim hatası"},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kFuelState, "BENZİN"},
    // pl: BŁĄD
    // en: FAULT
    {T::LPGBar, LPGBarId::kDeviceFault, "ARIZA"},
    // pl: Czas benz.
    // en: Petrol time
    {T::LPGBar, LPGBarId::kPetrolTimeCaption, "Benz. süresi"},
    // pl: Czas LPG
    // en: LPG time
    {T::LPGBar, LPGBarId::kLpgTimeCaption, "LPG süresi"},
    // pl: RPM
    // en: RPM
    {T::LPGBar, LPGBarId::kRpmCaption, "RPM"},
    // pl: Ciśnienie
    // en: Pressure
    {T::LPGBar, LPGBarId::kPressureCaption, "Basınç"},
    // pl: T. gazu
    // en: Gas temp.
    {T::LPGBar, LPGBarId::kGasTempCaption, "Gaz sıc."},
    // pl: T. reduktora
    // en: Reducer temp.
    {T::LPGBar, LPGBarId::kReducerTempCaption, "Regül. sıc."},
    // pl: Napięcie
    // en: Voltage
    {T::LPGBar, LPGBarId::kVoltageCaption, "Voltaj"},
    // pl: Podciśnienie
    // en: Vacuum
    {T::LPGBar, LPGBarId::kVacuumCaption, "Vakum"},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kPetrolButton, "BENZİN"},
    // pl: AUTOMAT
    // en: AUTO
    {T::LPGBar, LPGBarId::kAutoButton, "OTOMATİK"},
    // pl: LPG
    // en: LPG
    {T::LPGBar, LPGBarId::kLpgButton, "LPG"},

    // CSettingsTexts
    // pl: Typ paliwa
    // en: Fuel type
    {T::Settings, SettingsId::kFuelType, "Yakıt tipi"},
    // pl: Obroty przełączania
    // en: Changeover RPM
    {T::Settings, SettingsId::kSwitchRpm, "Geçiş devri"},
    // pl: Sygnał obrotów
    // en: RPM signal
    {T::Settings, SettingsId::kRpmSignal, "Devir sinyali"},
    // pl: Temperatura przełączania [°C]
    // en: Changeover temperature [°C]
    {T::Settings, SettingsId::kSwitchTemperature, "Geçiş sıcaklığı [°C]"},
    // pl: Opóżnienie przełączania [sek]
    // en: Changeover delay [s]
    {T::Settings, SettingsId::kSwitchDelay, "Geçiş gecikmesi [sn]"},
    // pl: Sekwencyjne przełączanie cylindrów [sek]
    // en: Sequential cylinder changeover [s]
    {T::Settings, SettingsId::kSequentialSwitch, "Silindirlerin sıralı geçişi [sn]"},
    // pl: Ciśnienie przełączania na benzynę [kPa]
    // en: Pressure for changeover to petrol [kPa]
    {T::Settings, SettingsId::kPetrolSwitchPressure, "Benzine geçiş basıncı [kPa]"},
    // pl: Wtryskiwacze LPG
    // en: LPG injectors
    {T::Settings, SettingsId::kLpgInjectors, "LPG enjektörleri"},
    // pl: Rozgrzewanie wtryskiwaczy LPG
    // en: LPG injector warm-up
    {T::Settings, SettingsId::kInjectorWarming, "LPG enjektör ısıtma"},
    // pl: Czas rozgrzewania wtryskiwaczy [sek]
    // en: Injector warm-up time [s]
    {T::Settings, SettingsId::kWarmingTime, "Enjektör ısıtma süresi [sn]"},
    // pl: Typ czujnika ciśnienia
    // en: Pressure sensor type
    {T::Settings, SettingsId::kPressureSensorType, "Basınç sensörü tipi"},
    // pl: Cz. temp. reduktora
    // en: Reducer temp. sensor
    {T::Settings, SettingsId::kReducerTempSensor, "Regülatör sıc. sensörü"},
    // pl: Cz. temp. gazu
    // en: Gas temp. sensor
    {T::Settings, SettingsId::kGasTempSensor, "Gaz sıc. sensörü"},
    // pl: Sygnalizacja buzera
    // en: Buzzer signalling
    {T::Settings, SettingsId::kBuzzer, "Buzzer uyarısı"},
    // pl: Typ sondy Lambda
    // en: Lambda sensor type
    {T::Settings, SettingsId::kLambdaType, "Lambda sondası tipi"},
    // pl: Ciśnienie reduktora [kPa]
    // en: Reducer pressure [kPa]
    {T::Settings, SettingsId::kReducerPressure, "Regülatör basıncı [kPa]"},
    // pl: Uśrednianie ciśnienia [sek]
    // en: Pressure averaging [s]
    {T::Settings, SettingsId::kPressureAveraging, "Basınç ortalaması [sn]"},
    // pl: Minimalny czas wtrysku LPG [ms]
    // en: Minimum LPG injection time [ms]
    {T::Settings, SettingsId::kMinLpgTime, "Minimum LPG enjeksiyon süresi [ms]"},
    // pl: Ignorowanie impulsów benzynowych poniżej  [ms]
    // en: Ignore petrol pulses shorter than [ms]
    {T::Settings, SettingsId::kIgnorePetrolPulses, "Şundan kısa benzin pulslarını yoksay [ms]"},
    // pl: Typ sterowania wtrysku benzynowego
    // en: Petrol injection mode
    {T::Settings, SettingsId::kPetrolInjectionMode, "Benzin enjeksiyon tipi"},
    // pl: Wtryskiwacze benzynowe załączane sygnałem +12 V
    // en: Petrol injectors switched by +12 V
    {T::Settings, SettingsId::kPetrolInjectors12V, "+12 V ile sürülen benzin enjektörleri"},
    // pl: Obsługa wtrysku ciągłego benzyny
    // en: Continuous petrol injection
    {T::Settings, SettingsId::kContinuousInjection, "Sürekli benzin enjeksiyonu desteği"},
    // pl: Maks. obroty
    // en: Max. RPM
    {T::Settings, SettingsId::kMaxRpm, "Maks. devir"},
    // pl: Min. obroty gazu
    // en: Min. RPM on gas
    {T::Settings, SettingsId::kMinGasRpm, "Min. gaz devri"},
    // pl: Obsługa cut-off na benzynie
    // en: Cut-off handling on petrol
    {T::Settings, SettingsId::kPetrolCutOff, "Benzinde cut-off desteği"},
    // pl: Ciśnienie przy cut-off [kPa]
    // en: Cut-off pressure [kPa]
    {T::Settings, SettingsId::kCutOffPressure, "Cut-off basıncı [kPa]"},
    // pl: Powrót na gaz [sek]
    // en: Return to gas [s]
    {T::Settings, SettingsId::kReturnToGas, "Gaza dönüş [sn]"},
    // pl: Ustawienia zaawansowane
    // en: Advanced settings
    {T::Settings, SettingsId::kAdvanced, "Gelişmiş ayarlar"},

    // CAutoSetupTexts
    // pl: Start
    // en: Start
    {T::AutoSetup, AutoSetupId::kStart, "Başlat"},
    // pl: Stop
    // en: Stop
    {T::AutoSetup, AutoSetupId::kStop, "Durdur"},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::AutoSetup, AutoSetupId::kCorrectionLabel, "Düzeltme (ms)"},

    // CMapCreateTexts
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {T::MapCreate, MapCreateId::kVacuumLabel, "Vakum [kPa]"},
    // pl: Jazda
    // en: Drive
    {T::MapCreate, MapCreateId::kDrive, "Sürüş"},
    // pl: Stop
    // en: Stop
    {T::MapCreate, MapCreateId::kStop, "Durdur"},
    // pl: Policz korekty
    // en: Calculate corrections
    {T::MapCreate, MapCreateId::kComputeCorrections, "Düzeltmeleri hesapla"},

    // CMapTexts
    // pl: Czas benz.
    // en: Petrol time
    {T::Map, MapId::kPetrolTimeCaption, "Benz. süresi"},
    // pl: Benzyna
    // en: Petrol
    {T::Map, MapId::kSwitchFuel, "Benzin"},
    // pl: Poprawki
    // en: Corrections
    {T::Map, MapId::kCorrectionsMenu, "Düzeltmeler"},
    // pl: Dodaj...
    // en: Add...
    {T::Map, MapId::kAdd, "Ekle..."},
    // pl: Odejmij...
    // en: Subtract...
    {T::Map, MapId::kSubtract, "Çıkar..."},
    // pl: Wstaw..
    // en: Set..
    {T::Map, MapId::kSet, "Ayarla.."},
    // pl: Kasuj
    // en: Clear
    {T::Map, MapId::kClear, "Sıfırla"},

    // CErrCodesTexts
    // pl: Wczytaj
    // en: Read
    {T::ErrCodes, ErrCodesId::kRead, "Oku"},
    // pl: Kasuj
    // en: Clear
    {T::ErrCodes, ErrCodesId::kClear, "Sil"},

    // CFuelSensorTexts
    // pl: Wskazanie
    // en: Reading
    {T::FuelSensor, FuelSensorId::kReadingLabel, "Okuma"},
    // pl: Typ czujnika
    // en: Sender type
    {T::FuelSensor, FuelSensorId::kSensorTypeLabel, "Sensör tipi"},
    // pl: Kalibracja
    // en: Calibration
    {T::FuelSensor, FuelSensorId::kCalibrationGroup, "Kalibrasyon"},
    // pl: Wpisz
    // en: Write
    {T::FuelSensor, FuelSensorId::kWrite, "Yaz"},

    // CDevInfoTexts
    // pl: Przegląd
    // en: Service
    {T::DevInfo, DevInfoId::kInspectionGroup, "Bakım"},
    // pl: Czas jazdy pozostały do przeglądu
    // en: Driving time left until the service
    {T::DevInfo, DevInfoId::kRemainingLabel, "Bakıma kalan sürüş süresi"},
    // pl: Ustaw
    // en: Set
    {T::DevInfo, DevInfoId::kSetInspection, "Ayarla"},
    // pl: Kasuj dane montażowe
    // en: Clear installation data
    {T::DevInfo, DevInfoId::kClearMountData, "Montaj bilgilerini sil"},
    // pl: Zmień dane montażowe
    // en: Change installation data
    {T::DevInfo, DevInfoId::kChangeMountData, "Montaj bilgilerini değiştir"},
    // pl: Aktualizacja sterownika...
    // en: Controller update...
    {T::DevInfo, DevInfoId::kUpdateFirmware, "Beyin güncelleme..."},

    // CServiceToolsTexts
    // pl: Przełączanie wybranego wtryskiwacza na zasilanie benzyną
    // en: Switching the selected injector to petrol
    {T::ServiceTools, ServiceToolsId::kInjectorGroup, "Seçilen enjektörü benzine geçirme"},

    // CServiceSetTexts
    // pl: Następny przegląd
    // en: Next service
    {T::ServiceSet, ServiceSetId::kCaption, "Sonraki bakım"},
    // pl: OK
    // en: OK
    {T::ServiceSet, ServiceSetId::kOk, "Tamam"},
    // pl: Anuluj
    // en: Cancel
    {T::ServiceSet, ServiceSetId::kCancel, "İptal"},
    // pl: Przegląd za:
    // en: Service in:
    {T::ServiceSet, ServiceSetId::kInspectionIn, "Bakıma kalan:"},
    // pl: Uwaga: obliczony czas zakłada średnią prędkość 50 km/h
    // en: Note: the calculated time assumes an average speed of 50 km/h
    {T::ServiceSet, ServiceSetId::kNote, "Not: hesaplanan süre 50 km/h ortalama hıza göredir"},

    // CNoConnectionDlgTexts
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {T::NoConnectionDlg, NoConnectionDlgId::kCaption, "BAĞLANTI YOK"},
    // pl: OK
    // en: OK
    {T::NoConnectionDlg, NoConnectionDlgId::kOk, "Tamam"},
    // pl: Nie można nawiązać połączenia z urządzeniem.
    // en: Cannot connect to the controller.
    {T::NoConnectionDlg, NoConnectionDlgId::kText, "Beyne bağlanılamıyor."},

    // CMountDataDlgTexts
    // pl: Dane montażu
    // en: Installation data
    {T::MountDataDlg, MountDataDlgId::kCaption, "Montaj bilgileri"},
    // pl: OK
    // en: OK
    {T::MountDataDlg, MountDataDlgId::kOk, "Tamam"},
    // pl: Anuluj
    // en: Cancel
    {T::MountDataDlg, MountDataDlgId::kCancel, "İptal"},
    // pl: Data montażu
    // en: Installation date
    {T::MountDataDlg, MountDataDlgId::kMountDate, "Montaj tarihi"},
    // pl: Nazwa zakładu montującego (max. 8 znaków)
    // en: Installer's name (max. 8 characters)
    {T::MountDataDlg, MountDataDlgId::kServiceName, "Montajı yapan firma (maks. 8 karakter)"},
    // pl: Rozmiar wtryskiwaczy LPG [mm]
    // en: LPG injector nozzle size [mm]
    {T::MountDataDlg, MountDataDlgId::kInjectorSize, "LPG enjektör meme çapı [mm]"},
    // pl: Pojemność silnika [cm3]
    // en: Engine capacity [cm3]
    {T::MountDataDlg, MountDataDlgId::kEngineCapacity, "Motor hacmi [cm3]"},

    // CPasswdDlgTexts
    // pl: ORBINA Q385  -  Podaj hasło
    // en: ORBINA Q385  -  Enter password
    {T::PasswdDlg, PasswdDlgId::kCaption, "ORBINA Q385  -  Şifre girin"},
    // pl: OK
    // en: OK
    {T::PasswdDlg, PasswdDlgId::kOk, "Tamam"},
    // pl: Anuluj
    // en: Cancel
    {T::PasswdDlg, PasswdDlgId::kCancel, "İptal"},
    // pl: Podaj hasło:
    // en: Enter password:
    {T::PasswdDlg, PasswdDlgId::kPrompt, "Şifreyi girin:"},

    // CMapAddDlgTexts
    // pl: Dodaj...
    // en: Add...
    {T::MapAddDlg, MapAddDlgId::kCaption, "Ekle..."},
    // pl: OK
    // en: OK
    {T::MapAddDlg, MapAddDlgId::kOk, "Tamam"},
    // pl: Anuluj
    // en: Cancel
    {T::MapAddDlg, MapAddDlgId::kCancel, "İptal"},
    // pl: Dodaj:
    // en: Add:
    {T::MapAddDlg, MapAddDlgId::kLabel, "Ekle:"},

    // CMapSubbDlgTexts
    // pl: Odejmij...
    // en: Subtract...
    {T::MapSubbDlg, MapSubbDlgId::kCaption, "Çıkar..."},
    // pl: OK
    // en: OK
    {T::MapSubbDlg, MapSubbDlgId::kOk, "Tamam"},
    // pl: Anuluj
    // en: Cancel
    {T::MapSubbDlg, MapSubbDlgId::kCancel, "İptal"},
    // pl: Odejmij:
    // en: Subtract:
    {T::MapSubbDlg, MapSubbDlgId::kLabel, "Çıkar:"},

    // CMapSetDlgTexts
    // pl: Wstaw...
    // en: Set...
    {T::MapSetDlg, MapSetDlgId::kCaption, "Ayarla..."},
    // pl: OK
    // en: OK
    {T::MapSetDlg, MapSetDlgId::kOk, "Tamam"},
    // pl: Anuluj
    // en: Cancel
    {T::MapSetDlg, MapSetDlgId::kCancel, "İptal"},
    // pl: Wstaw:
    // en: Set:
    {T::MapSetDlg, MapSetDlgId::kLabel, "Ayarla:"},

    // CMainCorrDlgTexts
    // pl: Poprawka główna
    // en: Main correction
    {T::MainCorrDlg, MainCorrDlgId::kCaption, "Ana düzeltme"},
    // pl: OK
    // en: OK
    {T::MainCorrDlg, MainCorrDlgId::kOk, "Tamam"},
    // pl: Anuluj
    // en: Cancel
    {T::MainCorrDlg, MainCorrDlgId::kCancel, "İptal"},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::MainCorrDlg, MainCorrDlgId::kCorrectionLabel, "Düzeltme (ms)"},
};

}  // namespace

const SLanguageTexts& turkishTexts() {
    static const SLanguageTexts texts{kMessages, kControls};
    return texts;
}
