// Russian texts: the translation of every message and of every window control.
//
// TO FILL: every entry below still has an empty text (""), which the program
// treats as missing (a message then shows in Polish; a window control raises
// "Can't find language text"). Replace each "" with the translation, as a fitter
// in a Russian-speaking country would read it: the trade's own words. Each
// entry shows the Polish key (pl) and the English translation (en) above it.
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
    {kCriticalError, ""},
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {kNoConnection, ""},
    // pl: Nawiązanie połączenia z urządzeniem...
    // en: Connecting to the controller...
    {kConnecting, ""},
    // pl: Wczytywanie ustawień z urządzenia...
    // en: Reading the settings from the controller...
    {kReadingDeviceSettings, ""},
    // pl: Nie powiodło się odczytanie wersji urządzenia!
    // en: Could not read the controller version!
    {kVersionReadFailed, ""},
    // pl: Nie powiodło się wczytanie ustawień urządzenia!
    // en: Could not read the controller settings!
    {kSettingsReadFailed, ""},
    // pl: Nie powiodło się ustawienie urządzenia!
    // en: Could not set up the controller!
    {kDeviceSetupFailed, ""},
    // pl: Czy chcesz przywrócić ustawienia fabryczne?
    // en: Do you want to restore the factory settings?
    {kFactoryResetQuestion, ""},
    // pl: Przełączenie na benzynę...
    // en: Switching to petrol...
    {kSwitchingToPetrol, ""},
    // pl: Resetowanie sterownika LPG...
    // en: Resetting the LPG controller...
    {kResettingController, ""},
    // pl: Nie powiodło się przełączenie na LPG!
    // en: Could not switch to LPG!
    {kSwitchToLpgFailed, ""},
    // pl: Nie powiodło się przełączenie na benzynę!
    // en: Could not switch to petrol!
    {kSwitchToPetrolFailed, ""},
    // pl: Nie powiodło się przełączenie w tryb AUTO!
    // en: Could not switch to AUTO mode!
    {kSwitchToAutoFailed, ""},
    // pl: Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Could not write the settings to the controller!
    {kSettingsWriteFailed, ""},
    // pl: Nie powiodło się zresetowanie urządzenia!
    // en: Could not reset the controller!
    {kResetFailed, ""},
    // pl: SAVE AS
    // en: Save As
    {kSaveAs, ""},
    // pl: OPEN
    // en: Open
    {kOpen, ""},
    // pl: Settings file (*.ssf)|*.ssf|
    // en: Settings file (*.ssf)|*.ssf|
    {kSettingsFileFilter, ""},
    // pl: Firmware (*.img)|*.img|
    // en: Firmware (*.img)|*.img|
    {kFirmwareFileFilter, ""},
    // pl: Nie można wpisać ustawień do pliku z danymi samochodu
    // en: Cannot write the settings to the vehicle data file
    {kSettingsFileWriteFailed, ""},
    // pl: Wczytywanie ustawień z pliku
    // en: Loading the settings from the file
    {kLoadingSettingsFromFile, ""},
    // pl: Nie można odczytać pliku z ustawieniami
    // en: Cannot read the settings file
    {kSettingsFileReadFailed, "Не удалось прочитать файл настроек"},
    // pl: Wybrany plik nie jest kompletnym plikiem ustawień
    // en: The chosen file is not a complete settings file
    {kNotSettingsFile, "Выбранный файл не является полным файлом настроек"},
    // pl: Aktualizowanie firmware sterownika...
    // en: Updating the controller firmware...
    {kUpdatingFirmware, ""},
    // pl: Nie powiodło się zaprogramowanie urządzenia!
    // en: Could not program the controller!
    {kProgrammingFailed, ""},
    // pl: Wersja sterownika jest nowsza niż wersja pliku firmware.\nCzy chcesz zaprogramować sterownik starszą wersją?
    // en: The controller has newer firmware than the firmware file.\nDo you want to program the controller with the older version?
    {kOlderFirmwareQuestion, ""},
    // pl: Błąd z poza zdefiniowanego zakresu
    // en: Error outside the defined range
    {kErrOutOfRange, ""},
    // pl: Operacja nie zaimplementowana
    // en: Operation not implemented
    {kErrNotImplemented, ""},
    // pl: Błąd czasu wykonania
    // en: Run-time error
    {kErrRunTime, ""},
    // pl: COM port error - can't open.
    // en: COM port error - can't open.
    {kErrComOpen, ""},
    // pl: COM port error - can't read/write.
    // en: COM port error - can't read/write.
    {kErrComReadWrite, ""},
    // pl: Błąd biblioteki ThreadLib.
    // en: ThreadLib library error.
    {kErrThreadLib, ""},
    // pl: Nie można utworzyć wątku.
    // en: Cannot create a thread.
    {kErrThreadCreate, ""},
    // pl: Language not supported
    // en: Language not supported
    {kErrLangNotSupported, ""},
    // pl: Can't find language text
    // en: Can't find language text
    {kErrLangTextMissing, ""},
    // pl: Przekroczyłeś dozwolony zakres.
    // en: You have gone beyond the permitted range.
    {kErrRangeExceeded, ""},
    // pl: Nie udało się dynamicznie przydzielić pamięci.
    // en: Could not allocate memory.
    {kErrNoMemory, ""},
    // pl: Operacja nie zaimplementowana.
    // en: Operation not implemented.
    {kErrNotImplementedDot, ""},
    // pl: Operacja zaimplementowana częściowo.
    // en: Operation only partly implemented.
    {kErrPartlyImplemented, ""},
    // pl: Błąd, errLast nie jest błędem.
    // en: Error: errLast is not an error.
    {kErrLastNotError, ""},
    // pl: Transmisja
    // en: Transmission
    {kGroupTransmission, ""},
    // pl: Nieznana komenda
    // en: Unknown command
    {kTxUnknownCommand, ""},
    // pl: Nieznana ramka
    // en: Unknown frame
    {kTxUnknownFrame, ""},
    // pl: Błędny nagłówek ramki
    // en: Bad frame header
    {kTxBadHeader, ""},
    // pl: Błąd CRC ramki
    // en: Frame CRC error
    {kTxBadCrc, ""},
    // pl: Błąd inny niż transmisji
    // en: Error other than transmission
    {kTxOtherError, ""},
    // pl: Wtryskiwacze
    // en: Injectors
    {kGroupInjectors, ""},
    // pl: Czujniki
    // en: Sensors
    {kGroupSensors, ""},
    // pl: Błąd zapisu do pamięci EEPROM
    // en: EEPROM write error
    {kEepromWriteError, ""},
    // pl: Błąd odczytu z pamięci EEPROM
    // en: EEPROM read error
    {kEepromReadError, ""},
    // pl: Błąd ustawienia adresu pamięci EEPROM
    // en: EEPROM address error
    {kEepromAddressError, ""},
    // pl: Błąd zapisu struktury do pamięci EEPROM
    // en: EEPROM structure write error
    {kEepromStructWriteError, ""},
    // pl: Błąd odczytu struktury z pamięci EEPROM
    // en: EEPROM structure read error
    {kEepromStructReadError, ""},
    // pl: Błędny typ struktury pamięci EEPROM
    // en: Wrong EEPROM structure type
    {kEepromStructTypeError, ""},
    // pl: Błąd sumy kontrolnej w pamięci EEPROM
    // en: EEPROM checksum error
    {kEepromChecksumError, ""},
    // pl: Błąd wtryskiwacza LPG 1 - Przekroczenie prądu
    // en: LPG injector 1 fault - overcurrent
    {kInjector1Overcurrent, ""},
    // pl: Błąd wtryskiwacza LPG 2 - Przekroczenie prądu
    // en: LPG injector 2 fault - overcurrent
    {kInjector2Overcurrent, ""},
    // pl: Błąd wtryskiwacza LPG 3 - Przekroczenie prądu
    // en: LPG injector 3 fault - overcurrent
    {kInjector3Overcurrent, ""},
    // pl: Błąd wtryskiwacza LPG 4 - Przekroczenie prądu
    // en: LPG injector 4 fault - overcurrent
    {kInjector4Overcurrent, ""},
    // pl: Błąd wtryskiwacza LPG 5 - Przekroczenie prądu
    // en: LPG injector 5 fault - overcurrent
    {kInjector5Overcurrent, ""},
    // pl: Błąd wtryskiwacza LPG 6 - Przekroczenie prądu
    // en: LPG injector 6 fault - overcurrent
    {kInjector6Overcurrent, ""},
    // pl: Błąd wtryskiwacza LPG 7 - Przekroczenie prądu
    // en: LPG injector 7 fault - overcurrent
    {kInjector7Overcurrent, ""},
    // pl: Błąd wtryskiwacza LPG 8 - Przekroczenie prądu
    // en: LPG injector 8 fault - overcurrent
    {kInjector8Overcurrent, ""},
    // pl: Brak sygnału RPM
    // en: No RPM signal
    {kNoRpmSignal, ""},
    // pl: Błąd czujnika ciśnienia
    // en: Pressure sensor fault
    {kPressureSensorError, ""},
    // pl: Błąd czujnika temperatury LPG
    // en: LPG temperature sensor fault
    {kLpgTempSensorError, ""},
    // pl: Błąd czujnika temperatury ogrzewacza LPG
    // en: Reducer temperature sensor fault
    {kHeaterTempSensorError, ""},
    // pl: Błąd - niskie napięcie zasilania sterownika.
    // en: Error - controller supply voltage low.
    {kLowSupplyVoltage, ""},
    // pl: Błąd czujnika temperatury wewnętrznej sterownika
    // en: Controller internal temperature sensor fault
    {kInternalTempSensorError, ""},
    // pl: Błąd magistrali CAN
    // en: CAN bus error
    {kCanBusError, ""},
    // pl:  lub
    // en:  or
    {kOr, ""},
    // pl: \r\n        Nierozpoznany kod błędu = 0x
    // en: \r\n        Unrecognised error code = 0x
    {kUnknownErrorCode, ""},
    // pl: Nie można wczytać błędów urządzenia
    // en: Cannot read the controller error codes
    {kErrorCodesReadFailed, ""},
    // pl: Nie można skasować błędów urządzenia
    // en: Cannot clear the controller error codes
    {kErrorCodesClearFailed, ""},
    // pl: Ustal stabilne obroty
    // en: Hold the engine at a steady speed
    {kHoldSteadyRpm, ""},
    // pl: Autokalibracja zakończona
    // en: Auto-calibration finished
    {kAutoCalibrationDone, ""},
    // pl: Błąd - Nie powiodło się wczytanie ustawień z urządzenia!
    // en: Error - Could not read the settings from the controller!
    {kCalibReadFailed, ""},
    // pl: Błąd - Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Error - Could not write the settings to the controller!
    {kCalibWriteFailed, ""},
    // pl: Błąd - Nie można przełączyć na benzynę!
    // en: Error - Cannot switch to petrol!
    {kCalibPetrolSwitchFailed, ""},
    // pl: Błąd - Nie można przełączyć na LPG!
    // en: Error - Cannot switch to LPG!
    {kCalibLpgSwitchFailed, ""},
    // pl: Błąd - Nie można pobrać czasu wtr. benzynowego!
    // en: Error - Cannot read the petrol injection time!
    {kCalibPetrolTimeFailed, ""},
    // pl: Wyliczono zbyt małą poprawkę.
    // en: The calculated correction is too small.
    {kCorrectionTooSmall, ""},
    // pl: Poprawki powinny być z zakresu od 0.5ms do 2.5ms.
    // en: Corrections should be between 0.5ms and 2.5ms.
    {kCorrectionRange, ""},
    // pl: Należy zmienić wtryskiwacze na mniejsze.
    // en: Change the injectors for smaller ones.
    {kUseSmallerInjectors, ""},
    // pl: Należy zmienić wtryskiwacze na większe.
    // en: Change the injectors for larger ones.
    {kUseLargerInjectors, ""},
    // pl: Wyliczona poprawka: 
    // en: Calculated correction: 
    {kComputedCorrection, ""},
    // pl:  ms
    // en:  ms
    {kMsSuffix, ""},
    // pl:  nie mieści się w zalecanym zakresie od 0.5ms do 2.5ms.
    // en:  is outside the recommended range of 0.5ms to 2.5ms.
    {kOutsideRecommendedRange, ""},
    // pl: Błąd procedury autoustawiania. Wszystkie wartości średnie zostały odrzucone
    // en: Auto-calibration error. All the average values were rejected
    {kAllAveragesRejected, ""},
    // pl: Błąd wykonania procedury autoustawiania
    // en: Auto-calibration procedure error
    {kAutoSetupError, ""},
    // pl: Wprowadź dodatnią liczbę
    // en: Enter a positive number
    {kEnterPositiveNumber, ""},
    // pl: Nie powiodło się wpisanie mapy wtrysków do urządzenia!
    // en: Could not write the injection map to the controller!
    {kMapWriteFailed, ""},
    // pl: Mapa wtrysków
    // en: Injection map
    {kInjectionMapTitle, ""},
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {kVacuumAxis, ""},
    // pl: Błąd dodatkowego czujnika podciśnienia!\nMożliwe że jest niepodłączony.
    // en: Additional vacuum (MAP) sensor error!\nIt may not be connected.
    {kVacuumSensorError, ""},
    // pl: Benzyna
    // en: Petrol
    {kPetrol, ""},
    // pl: LPG
    // en: LPG
    {kLpg, ""},
    // pl: Poprawki
    // en: Corrections
    {kCorrections, ""},
    // pl: Poprawki [%] dla czasów wtrysków
    // en: Corrections [%] by injection time
    {kTimeCorrectionsTitle, ""},
    // pl: Błąd komunikacji
    // en: Communication error
    {kCommunicationError, ""},
    // pl: BENZYNA
    // en: PETROL
    {kPetrolCaps, ""},
    // pl: BŁĄD
    // en: FAULT
    {kFault, ""},
    // pl: 1 cewka na 1 cylinder
    // en: 1 coil per cylinder
    {kCoilPer1Cylinder, ""},
    // pl: 1 cewka na 2 cylindry
    // en: 1 coil per 2 cylinders
    {kCoilPer2Cylinders, ""},
    // pl: 1 cewka na 3 cylindry
    // en: 1 coil per 3 cylinders
    {kCoilPer3Cylinders, ""},
    // pl: 1 cewka na 4 cylindry
    // en: 1 coil per 4 cylinders
    {kCoilPer4Cylinders, ""},
    // pl: 1 cewka na 5 cylindrów
    // en: 1 coil per 5 cylinders
    {kCoilPer5Cylinders, ""},
    // pl: 1 cewka na 6 cylindrów
    // en: 1 coil per 6 cylinders
    {kCoilPer6Cylinders, ""},
    // pl: 1 cewka na 8 cylindrów
    // en: 1 coil per 8 cylinders
    {kCoilPer8Cylinders, ""},
    // pl: Normalna
    // en: Normal
    {kBuzzerNormal, ""},
    // pl: Rozszerzona
    // en: Extended
    {kBuzzerExtended, ""},
    // pl: Pełna sekwencja
    // en: Fully sequential
    {kFullSequential, ""},
    // pl: Półsekwencja
    // en: Semi-sequential
    {kHalfSequential, ""},
    // pl: Niesekwencja
    // en: Non-sequential
    {kNonSequential, ""},
    // pl: Czujnik ORBINA/AEB1050
    // en: ORBINA/AEB1050 sender
    {kSensorOrbinaAeb1050, ""},
    // pl: Czujnik 90 ohm
    // en: 90 ohm sender
    {kSensor90Ohm, ""},
    // pl: Czujnik rezerwy
    // en: Reserve sender
    {kSensorReserve, ""},
    // pl: Inny - wysoka rezystancja
    // en: Other - high resistance
    {kSensorOtherHigh, ""},
    // pl: Inny - niska rezystancja
    // en: Other - low resistance
    {kSensorOtherLow, ""},
    // pl: Napięciowy - CNG
    // en: Voltage output - CNG
    {kSensorVoltageCng, ""},
    // pl: Nieprawidłowe wartości.
    // en: Invalid values.
    {kInvalidValues, ""},
    // pl: Powinny być wprowadzone w porządku rosnącym lub malejącym.
    // en: They must be entered in ascending or descending order.
    {kValuesMustBeOrdered, ""},
    // pl: Wersja sterownika
    // en: Controller version
    {kFirmwareVersion, ""},
    // pl: Ilość wtryskiwaczy
    // en: Number of injectors
    {kInjectorCount, ""},
    // pl: Data produkcji
    // en: Production date
    {kProductionDate, ""},
    // pl: Czas pracy - benzyna
    // en: Running time - petrol
    {kPetrolWorkTime, ""},
    // pl: Czas pracy - LPG
    // en: Running time - LPG
    {kLpgWorkTime, ""},
    // pl: Wyłączony
    // en: Off
    {kInspectionOff, ""},
    // pl: RPM x 1000
    // en: RPM x 1000
    {kRpmDial, ""},
    // pl: T. LPG [C]
    // en: LPG temp. [C]
    {kGasTempDial, ""},
    // pl: Ciśnienie [kPa]
    // en: Pressure [kPa]
    {kPressureDial, ""},
    // pl: Nie znaleziono sterownika.
    // en: No controller found.
    {kCliControllerNotFound, "Контроллер не найден."},
    // pl: Bez potwierdzenia opcją --yes odpowiedź brzmi: nie.
    // en: Without confirmation by --yes the answer is no.
    {kCliQuestionRefused, "Без подтверждения параметром --yes ответ: нет."},
    // pl: Utracono połączenie ze sterownikiem.
    // en: Lost the link to the controller.
    {kCliLinkLost, "Связь с контроллером потеряна."},
    // pl: Połączenie ze sterownikiem przywrócone.
    // en: Reconnected to the controller.
    {kCliReconnected, "Связь с контроллером восстановлена."},
    // pl: Sterownik nie podaje danych diagnostycznych na żywo.
    // en: The controller does not deliver live diagnostics.
    {kCliNoDiagnostics, "Контроллер не передаёт диагностические данные в реальном времени."},
    // pl: Nie można utworzyć pliku zapisu diagnostyki: 
    // en: Cannot create the diagnostics recording file: 
    {kCliRecordFileFailed, "Невозможно создать файл записи диагностики: "},
    // pl: Nie można uruchomić symulowanego sterownika: 
    // en: Cannot start the simulated controller: 
    {kCliSimulatorFailed, "Невозможно запустить симулятор контроллера: "},
    // pl: Nieznany klucz ustawień: 
    // en: Unknown settings key: 
    {kCliUnknownKey, "Неизвестный ключ настроек: "},
    // pl: Brak błędów urządzenia.
    // en: No controller errors.
    {kCliNoErrors, "Ошибок контроллера нет."},
    // pl: Numer seryjny
    // en: Serial number
    {kCliSerialNumber, "Серийный номер"},
    // pl: Diagnostyka na żywo
    // en: Live diagnostics
    {kCliLiveDiagnostics, "Диагностика в реальном времени"},
    // pl: Port szeregowy
    // en: Serial port
    {kCliSerialPort, "Последовательный порт"},
    // pl: tak
    // en: yes
    {kCliYes, "да"},
    // pl: nie
    // en: no
    {kCliNo, "нет"},
    // pl: Tryb demonstracyjny
    // en: Demonstration mode
    {kCliDemoMode, "Демонстрационный режим"},
};

constexpr SControlText kControls[] = {
    // CMainMenuTexts
    // pl: Plik
    // en: File
    {T::MainMenu, MainMenuId::kFileMenu, ""},
    // pl: Język
    // en: Language
    {T::MainMenu, MainMenuId::kLanguageMenu, ""},
    // pl: Dokumentacja
    // en: Documentation
    {T::MainMenu, MainMenuId::kDocumentationMenu, ""},
    // pl: O programie
    // en: About
    {T::MainMenu, MainMenuId::kAboutMenu, ""},
    // pl: Wczytaj ustawienia z pliku...
    // en: Load settings from file...
    {T::MainMenu, MainMenuId::kLoadSettings, ""},
    // pl: Zapisz ustawienia do pliku...
    // en: Save settings to file...
    {T::MainMenu, MainMenuId::kSaveSettings, ""},
    // pl: Wyjście
    // en: Exit
    {T::MainMenu, MainMenuId::kExit, ""},
    // pl: Polski
    // en: Polish
    {T::MainMenu, MainMenuId::kPolish, ""},
    // pl: Rosyjski
    // en: Russian
    {T::MainMenu, MainMenuId::kRussian, ""},
    // pl: Angielski
    // en: English
    {T::MainMenu, MainMenuId::kEnglish, ""},
    // pl: Niemiecki
    // en: German
    {T::MainMenu, MainMenuId::kGerman, ""},
    // pl: Włoski
    // en: Italian
    {T::MainMenu, MainMenuId::kItalian, ""},
    // pl: Tajski
    // en: Thai
    {T::MainMenu, MainMenuId::kThai, ""},
    // pl: Turecki
    // en: Turkish
    {T::MainMenu, MainMenuId::kTurkish, ""},
    // pl: Hiszpański
    // en: Spanish
    {T::MainMenu, MainMenuId::kSpanish, ""},
    // pl: Portugalski
    // en: Portuguese
    {T::MainMenu, MainMenuId::kPortuguese, ""},
    // pl: Chiński
    // en: Chinese
    {T::MainMenu, MainMenuId::kChinese, ""},
    // pl: Dokumentacja...
    // en: Documentation...
    {T::MainMenu, MainMenuId::kDocumentation, ""},
    // pl: O programie...
    // en: About...
    {T::MainMenu, MainMenuId::kAbout, ""},
    // pl: Ustawienia
    // en: Settings
    {T::MainMenu, MainMenuId::kToolSettings, ""},
    // pl: Wyświetlacz
    // en: Display
    {T::MainMenu, MainMenuId::kToolDisplay, ""},
    // pl: Autokalibracja
    // en: Auto-calibration
    {T::MainMenu, MainMenuId::kToolAutoSetup, ""},
    // pl: Tworzenie mapy
    // en: Map creation
    {T::MainMenu, MainMenuId::kToolMapCreate, ""},
    // pl: Poprawki
    // en: Corrections
    {T::MainMenu, MainMenuId::kToolCorrections, ""},
    // pl: Korekta mapy
    // en: Map correction
    {T::MainMenu, MainMenuId::kToolMapCorrection, ""},
    // pl: Czujnik poziomu
    // en: Level sender
    {T::MainMenu, MainMenuId::kToolFuelSensor, ""},
    // pl: Kody błędów
    // en: Error codes
    {T::MainMenu, MainMenuId::kToolErrorCodes, ""},
    // pl: Serwis
    // en: Service tools
    {T::MainMenu, MainMenuId::kToolService, ""},
    // pl: Informacje
    // en: Information
    {T::MainMenu, MainMenuId::kToolDeviceInfo, ""},
    // pl: Ustawienia fabryczne
    // en: Factory settings
    {T::MainMenu, MainMenuId::kToolFactorySettings, ""},

    // CLPGBarTexts
    // pl: Błąd komunikacji
    // en: Communication error
    {T::LPGBar, LPGBarId::kLinkStatus, ""},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kFuelState, ""},
    // pl: BŁĄD
    // en: FAULT
    {T::LPGBar, LPGBarId::kDeviceFault, ""},
    // pl: Czas benz.
    // en: Petrol time
    {T::LPGBar, LPGBarId::kPetrolTimeCaption, ""},
    // pl: Czas LPG
    // en: LPG time
    {T::LPGBar, LPGBarId::kLpgTimeCaption, ""},
    // pl: RPM
    // en: RPM
    {T::LPGBar, LPGBarId::kRpmCaption, ""},
    // pl: Ciśnienie
    // en: Pressure
    {T::LPGBar, LPGBarId::kPressureCaption, ""},
    // pl: T. gazu
    // en: Gas temp.
    {T::LPGBar, LPGBarId::kGasTempCaption, ""},
    // pl: T. reduktora
    // en: Reducer temp.
    {T::LPGBar, LPGBarId::kReducerTempCaption, ""},
    // pl: Napięcie
    // en: Voltage
    {T::LPGBar, LPGBarId::kVoltageCaption, ""},
    // pl: Podciśnienie
    // en: Vacuum
    {T::LPGBar, LPGBarId::kVacuumCaption, ""},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kPetrolButton, ""},
    // pl: AUTOMAT
    // en: AUTO
    {T::LPGBar, LPGBarId::kAutoButton, ""},
    // pl: LPG
    // en: LPG
    {T::LPGBar, LPGBarId::kLpgButton, ""},

    // CSettingsTexts
    // pl: Typ paliwa
    // en: Fuel type
    {T::Settings, SettingsId::kFuelType, ""},
    // pl: Obroty przełączania
    // en: Changeover RPM
    {T::Settings, SettingsId::kSwitchRpm, ""},
    // pl: Sygnał obrotów
    // en: RPM signal
    {T::Settings, SettingsId::kRpmSignal, ""},
    // pl: Temperatura przełączania [°C]
    // en: Changeover temperature [°C]
    {T::Settings, SettingsId::kSwitchTemperature, ""},
    // pl: Opóżnienie przełączania [sek]
    // en: Changeover delay [s]
    {T::Settings, SettingsId::kSwitchDelay, ""},
    // pl: Sekwencyjne przełączanie cylindrów [sek]
    // en: Sequential cylinder changeover [s]
    {T::Settings, SettingsId::kSequentialSwitch, ""},
    // pl: Ciśnienie przełączania na benzynę [kPa]
    // en: Pressure for changeover to petrol [kPa]
    {T::Settings, SettingsId::kPetrolSwitchPressure, ""},
    // pl: Wtryskiwacze LPG
    // en: LPG injectors
    {T::Settings, SettingsId::kLpgInjectors, ""},
    // pl: Rozgrzewanie wtryskiwaczy LPG
    // en: LPG injector warm-up
    {T::Settings, SettingsId::kInjectorWarming, ""},
    // pl: Czas rozgrzewania wtryskiwaczy [sek]
    // en: Injector warm-up time [s]
    {T::Settings, SettingsId::kWarmingTime, ""},
    // pl: Typ czujnika ciśnienia
    // en: Pressure sensor type
    {T::Settings, SettingsId::kPressureSensorType, ""},
    // pl: Cz. temp. reduktora
    // en: Reducer temp. sensor
    {T::Settings, SettingsId::kReducerTempSensor, ""},
    // pl: Cz. temp. gazu
    // en: Gas temp. sensor
    {T::Settings, SettingsId::kGasTempSensor, ""},
    // pl: Sygnalizacja buzera
    // en: Buzzer signalling
    {T::Settings, SettingsId::kBuzzer, ""},
    // pl: Typ sondy Lambda
    // en: Lambda sensor type
    {T::Settings, SettingsId::kLambdaType, ""},
    // pl: Ciśnienie reduktora [kPa]
    // en: Reducer pressure [kPa]
    {T::Settings, SettingsId::kReducerPressure, ""},
    // pl: Uśrednianie ciśnienia [sek]
    // en: Pressure averaging [s]
    {T::Settings, SettingsId::kPressureAveraging, ""},
    // pl: Minimalny czas wtrysku LPG [ms]
    // en: Minimum LPG injection time [ms]
    {T::Settings, SettingsId::kMinLpgTime, ""},
    // pl: Ignorowanie impulsów benzynowych poniżej  [ms]
    // en: Ignore petrol pulses shorter than [ms]
    {T::Settings, SettingsId::kIgnorePetrolPulses, ""},
    // pl: Typ sterowania wtrysku benzynowego
    // en: Petrol injection mode
    {T::Settings, SettingsId::kPetrolInjectionMode, ""},
    // pl: Wtryskiwacze benzynowe załączane sygnałem +12 V
    // en: Petrol injectors switched by +12 V
    {T::Settings, SettingsId::kPetrolInjectors12V, ""},
    // pl: Obsługa wtrysku ciągłego benzyny
    // en: Continuous petrol injection
    {T::Settings, SettingsId::kContinuousInjection, ""},
    // pl: Maks. obroty
    // en: Max. RPM
    {T::Settings, SettingsId::kMaxRpm, ""},
    // pl: Min. obroty gazu
    // en: Min. RPM on gas
    {T::Settings, SettingsId::kMinGasRpm, ""},
    // pl: Obsługa cut-off na benzynie
    // en: Cut-off handling on petrol
    {T::Settings, SettingsId::kPetrolCutOff, ""},
    // pl: Ciśnienie przy cut-off [kPa]
    // en: Cut-off pressure [kPa]
    {T::Settings, SettingsId::kCutOffPressure, ""},
    // pl: Powrót na gaz [sek]
    // en: Return to gas [s]
    {T::Settings, SettingsId::kReturnToGas, ""},
    // pl: Ustawienia zaawansowane
    // en: Advanced settings
    {T::Settings, SettingsId::kAdvanced, ""},

    // CAutoSetupTexts
    // pl: Start
    // en: Start
    {T::AutoSetup, AutoSetupId::kStart, ""},
    // pl: Stop
    // en: Stop
    {T::AutoSetup, AutoSetupId::kStop, ""},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::AutoSetup, AutoSetupId::kCorrectionLabel, ""},

    // CMapCreateTexts
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {T::MapCreate, MapCreateId::kVacuumLabel, ""},
    // pl: Jazda
    // en: Drive
    {T::MapCreate, MapCreateId::kDrive, ""},
    // pl: Stop
    // en: Stop
    {T::MapCreate, MapCreateId::kStop, ""},
    // pl: Policz korekty
    // en: Calculate corrections
    {T::MapCreate, MapCreateId::kComputeCorrections, ""},

    // CMapTexts
    // pl: Czas benz.
    // en: Petrol time
    {T::Map, MapId::kPetrolTimeCaption, ""},
    // pl: Benzyna
    // en: Petrol
    {T::Map, MapId::kSwitchFuel, ""},
    // pl: Poprawki
    // en: Corrections
    {T::Map, MapId::kCorrectionsMenu, ""},
    // pl: Dodaj...
    // en: Add...
    {T::Map, MapId::kAdd, ""},
    // pl: Odejmij...
    // en: Subtract...
    {T::Map, MapId::kSubtract, ""},
    // pl: Wstaw..
    // en: Set..
    {T::Map, MapId::kSet, ""},
    // pl: Kasuj
    // en: Clear
    {T::Map, MapId::kClear, ""},

    // CErrCodesTexts
    // pl: Wczytaj
    // en: Read
    {T::ErrCodes, ErrCodesId::kRead, ""},
    // pl: Kasuj
    // en: Clear
    {T::ErrCodes, ErrCodesId::kClear, ""},

    // CFuelSensorTexts
    // pl: Wskazanie
    // en: Reading
    {T::FuelSensor, FuelSensorId::kReadingLabel, ""},
    // pl: Typ czujnika
    // en: Sender type
    {T::FuelSensor, FuelSensorId::kSensorTypeLabel, ""},
    // pl: Kalibracja
    // en: Calibration
    {T::FuelSensor, FuelSensorId::kCalibrationGroup, ""},
    // pl: Wpisz
    // en: Write
    {T::FuelSensor, FuelSensorId::kWrite, ""},

    // CDevInfoTexts
    // pl: Przegląd
    // en: Service
    {T::DevInfo, DevInfoId::kInspectionGroup, ""},
    // pl: Czas jazdy pozostały do przeglądu
    // en: Driving time left until the service
    {T::DevInfo, DevInfoId::kRemainingLabel, ""},
    // pl: Ustaw
    // en: Set
    {T::DevInfo, DevInfoId::kSetInspection, ""},
    // pl: Kasuj dane montażowe
    // en: Clear installation data
    {T::DevInfo, DevInfoId::kClearMountData, ""},
    // pl: Zmień dane montażowe
    // en: Change installation data
    {T::DevInfo, DevInfoId::kChangeMountData, ""},
    // pl: Aktualizacja sterownika...
    // en: Controller update...
    {T::DevInfo, DevInfoId::kUpdateFirmware, ""},

    // CServiceToolsTexts
    // pl: Przełączanie wybranego wtryskiwacza na zasilanie benzyną
    // en: Switching the selected injector to petrol
    {T::ServiceTools, ServiceToolsId::kInjectorGroup, ""},

    // CServiceSetTexts
    // pl: Następny przegląd
    // en: Next service
    {T::ServiceSet, ServiceSetId::kCaption, ""},
    // pl: OK
    // en: OK
    {T::ServiceSet, ServiceSetId::kOk, ""},
    // pl: Anuluj
    // en: Cancel
    {T::ServiceSet, ServiceSetId::kCancel, ""},
    // pl: Przegląd za:
    // en: Service in:
    {T::ServiceSet, ServiceSetId::kInspectionIn, ""},
    // pl: Uwaga: obliczony czas zakłada średnią prędkość 50 km/h
    // en: Note: the calculated time assumes an average speed of 50 km/h
    {T::ServiceSet, ServiceSetId::kNote, ""},

    // CNoConnectionDlgTexts
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {T::NoConnectionDlg, NoConnectionDlgId::kCaption, ""},
    // pl: OK
    // en: OK
    {T::NoConnectionDlg, NoConnectionDlgId::kOk, ""},
    // pl: Nie można nawiązać połączenia z urządzeniem.
    // en: Cannot connect to the controller.
    {T::NoConnectionDlg, NoConnectionDlgId::kText, ""},

    // CMountDataDlgTexts
    // pl: Dane montażu
    // en: Installation data
    {T::MountDataDlg, MountDataDlgId::kCaption, ""},
    // pl: OK
    // en: OK
    {T::MountDataDlg, MountDataDlgId::kOk, ""},
    // pl: Anuluj
    // en: Cancel
    {T::MountDataDlg, MountDataDlgId::kCancel, ""},
    // pl: Data montażu
    // en: Installation date
    {T::MountDataDlg, MountDataDlgId::kMountDate, ""},
    // pl: Nazwa zakładu montującego (max. 8 znaków)
    // en: Installer's name (max. 8 characters)
    {T::MountDataDlg, MountDataDlgId::kServiceName, ""},
    // pl: Rozmiar wtryskiwaczy LPG [mm]
    // en: LPG injector nozzle size [mm]
    {T::MountDataDlg, MountDataDlgId::kInjectorSize, ""},
    // pl: Pojemność silnika [cm3]
    // en: Engine capacity [cm3]
    {T::MountDataDlg, MountDataDlgId::kEngineCapacity, ""},

    // CPasswdDlgTexts
    // pl: ORBINA Q385  -  Podaj hasło
    // en: ORBINA Q385  -  Enter password
    {T::PasswdDlg, PasswdDlgId::kCaption, ""},
    // pl: OK
    // en: OK
    {T::PasswdDlg, PasswdDlgId::kOk, ""},
    // pl: Anuluj
    // en: Cancel
    {T::PasswdDlg, PasswdDlgId::kCancel, ""},
    // pl: Podaj hasło:
    // en: Enter password:
    {T::PasswdDlg, PasswdDlgId::kPrompt, ""},

    // CMapAddDlgTexts
    // pl: Dodaj...
    // en: Add...
    {T::MapAddDlg, MapAddDlgId::kCaption, ""},
    // pl: OK
    // en: OK
    {T::MapAddDlg, MapAddDlgId::kOk, ""},
    // pl: Anuluj
    // en: Cancel
    {T::MapAddDlg, MapAddDlgId::kCancel, ""},
    // pl: Dodaj:
    // en: Add:
    {T::MapAddDlg, MapAddDlgId::kLabel, ""},

    // CMapSubbDlgTexts
    // pl: Odejmij...
    // en: Subtract...
    {T::MapSubbDlg, MapSubbDlgId::kCaption, ""},
    // pl: OK
    // en: OK
    {T::MapSubbDlg, MapSubbDlgId::kOk, ""},
    // pl: Anuluj
    // en: Cancel
    {T::MapSubbDlg, MapSubbDlgId::kCancel, ""},
    // pl: Odejmij:
    // en: Subtract:
    {T::MapSubbDlg, MapSubbDlgId::kLabel, ""},

    // CMapSetDlgTexts
    // pl: Wstaw...
    // en: Set...
    {T::MapSetDlg, MapSetDlgId::kCaption, ""},
    // pl: OK
    // en: OK
    {T::MapSetDlg, MapSetDlgId::kOk, ""},
    // pl: Anuluj
    // en: Cancel
    {T::MapSetDlg, MapSetDlgId::kCancel, ""},
    // pl: Wstaw:
    // en: Set:
    {T::MapSetDlg, MapSetDlgId::kLabel, ""},

    // CMainCorrDlgTexts
    // pl: Poprawka główna
    // en: Main correction
    {T::MainCorrDlg, MainCorrDlgId::kCaption, ""},
    // pl: OK
    // en: OK
    {T::MainCorrDlg, MainCorrDlgId::kOk, ""},
    // pl: Anuluj
    // en: Cancel
    {T::MainCorrDlg, MainCorrDlgId::kCancel, ""},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::MainCorrDlg, MainCorrDlgId::kCorrectionLabel, ""},
};

}  // namespace

const SLanguageTexts& russianTexts() {
    static const SLanguageTexts texts{kMessages, kControls};
    return texts;
}
