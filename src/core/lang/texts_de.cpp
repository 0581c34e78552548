// German texts: the translation of every message and of every window control.
//
// Every entry holds its translation, written as a fitter in a German-speaking
// country would read it: the trade's own words. An empty text ("") would count
// as missing (a message then shows in Polish; a window control raises "Can't
// find language text"). Each entry shows the Polish key (pl) and the English
// translation (en) above it.
//
// Terms used throughout: controller = Steuergerät, reducer = Verdampfer,
// injector = Injektor, map = Kennfeld, vacuum = Unterdruck, level sender = Geber,
// service = Inspektion; the gas stays "LPG".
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
    {kCriticalError, "Kritischer Fehler."},
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {kNoConnection, "KEINE VERBINDUNG"},
    // pl: Nawiązanie połączenia z urządzeniem...
    // en: Connecting to the controller...
    {kConnecting, "Verbindung zum Steuergerät wird hergestellt..."},
    // pl: Wczytywanie ustawień z urządzenia...
    // en: Reading the settings from the controller...
    {kReadingDeviceSettings, "Einstellungen werden aus dem Steuergerät gelesen..."},
    // pl: Nie powiodło się odczytanie wersji urządzenia!
    // en: Could not read the controller version!
    {kVersionReadFailed, "Die Version des Steuergeräts konnte nicht gelesen werden!"},
    // pl: Nie powiodło się wczytanie ustawień urządzenia!
    // en: Could not read the controller settings!
    {kSettingsReadFailed, "Die Einstellungen des Steuergeräts konnten nicht gelesen werden!"},
    // pl: Nie powiodło się ustawienie urządzenia!
    // en: Could not set up the controller!
    {kDeviceSetupFailed, "Das Steuergerät konnte nicht eingestellt werden!"},
    // pl: Czy chcesz przywrócić ustawienia fabryczne?
    // en: Do you want to restore the factory settings?
    {kFactoryResetQuestion, "Möchten Sie die Werkseinstellungen wiederherstellen?"},
    // pl: Przełączenie na benzynę...
    // en: Switching to petrol...
    {kSwitchingToPetrol, "Umschalten auf Benzin..."},
    // pl: Resetowanie sterownika LPG...
    // en: Resetting the LPG controller...
    {kResettingController, "LPG-Steuergerät wird zurückgesetzt..."},
    // pl: Nie powiodło się przełączenie na LPG!
    // en: Could not switch to LPG!
    {kSwitchToLpgFailed, "Umschalten auf LPG fehlgeschlagen!"},
    // pl: Nie powiodło się przełączenie na benzynę!
    // en: Could not switch to petrol!
    {kSwitchToPetrolFailed, "Umschalten auf Benzin fehlgeschlagen!"},
    // pl: Nie powiodło się przełączenie w tryb AUTO!
    // en: Could not switch to AUTO mode!
    {kSwitchToAutoFailed, "Umschalten in den AUTO-Modus fehlgeschlagen!"},
    // pl: Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Could not write the settings to the controller!
    {kSettingsWriteFailed, "Die Einstellungen konnten nicht in das Steuergerät geschrieben werden!"},
    // pl: Nie powiodło się zresetowanie urządzenia!
    // en: Could not reset the controller!
    {kResetFailed, "Das Steuergerät konnte nicht zurückgesetzt werden!"},
    // pl: SAVE AS
    // en: Save As
    {kSaveAs, "Speichern unter"},
    // pl: OPEN
    // en: Open
    {kOpen, "Öffnen"},
    // pl: Settings file (*.ssf)|*.ssf|
    // en: Settings file (*.ssf)|*.ssf|
    {kSettingsFileFilter, "Einstellungsdatei (*.ssf)|*.ssf|"},
    // pl: Firmware (*.img)|*.img|
    // en: Firmware (*.img)|*.img|
    {kFirmwareFileFilter, "Firmware (*.img)|*.img|"},
    // pl: Nie można wpisać ustawień do pliku z danymi samochodu
    // en: Cannot write the settings to the vehicle data file
    {kSettingsFileWriteFailed, "Die Einstellungen können nicht in die Fahrzeugdatei geschrieben werden"},
    // pl: Wczytywanie ustawień z pliku
    // en: Loading the settings from the file
    {kLoadingSettingsFromFile, "Einstellungen werden aus der Datei geladen"},
    // pl: Nie można odczytać pliku z ustawieniami
    // en: Cannot read the settings file
    {kSettingsFileReadFailed, "Die Einstellungsdatei kann nicht gelesen werden"},
    // pl: Wybrany plik nie jest kompletnym plikiem ustawień
    // en: The chosen file is not a complete settings file
    {kNotSettingsFile, "Die gewählte Datei ist keine vollständige Einstellungsdatei"},
    // pl: Aktualizowanie firmware sterownika...
    // en: Updating the controller firmware...
    {kUpdatingFirmware, "Firmware des Steuergeräts wird aktualisiert..."},
    // pl: Nie powiodło się zaprogramowanie urządzenia!
    // en: Could not program the controller!
    {kProgrammingFailed, "Das Steuergerät konnte nicht programmiert werden!"},
    // pl: Wersja sterownika jest nowsza niż wersja pliku firmware.\nCzy chcesz zaprogramować sterownik starszą wersją?
    // en: The controller has newer firmware than the firmware file.\nDo you want to program the controller with the older version?
    {kOlderFirmwareQuestion, "Die Firmware des Steuergeräts ist neuer als die Firmware-Datei.\nMöchten Sie das Steuergerät mit der älteren Version programmieren?"},
    // pl: Błąd z poza zdefiniowanego zakresu
    // en: Error outside the defined range
    {kErrOutOfRange, "Fehler außerhalb des definierten Bereichs"},
    // pl: Operacja nie zaimplementowana
    // en: Operation not implemented
    {kErrNotImplemented, "Funktion nicht implementiert"},
    // pl: Błąd czasu wykonania
    // en: Run-time error
    {kErrRunTime, "Laufzeitfehler"},
    // pl: COM port error - can't open.
    // en: COM port error - can't open.
    {kErrComOpen, "COM-Port-Fehler - kann nicht geöffnet werden."},
    // pl: COM port error - can't read/write.
    // en: COM port error - can't read/write.
    {kErrComReadWrite, "COM-Port-Fehler - Lesen/Schreiben nicht möglich."},
    // pl: Błąd biblioteki ThreadLib.
    // en: ThreadLib library error.
    {kErrThreadLib, "Fehler der Bibliothek ThreadLib."},
    // pl: Nie można utworzyć wątku.
    // en: Cannot create a thread.
    {kErrThreadCreate, "Thread kann nicht erstellt werden."},
    // pl: Language not supported
    // en: Language not supported
    {kErrLangNotSupported, "Sprache wird nicht unterstützt"},
    // pl: Can't find language text
    // en: Can't find language text
    {kErrLangTextMissing, "Sprachtext nicht gefunden"},
    // pl: Przekroczyłeś dozwolony zakres.
    // en: You have gone beyond the permitted range.
    {kErrRangeExceeded, "Der zulässige Bereich wurde überschritten."},
    // pl: Nie udało się dynamicznie przydzielić pamięci.
    // en: Could not allocate memory.
    {kErrNoMemory, "Speicher konnte nicht zugewiesen werden."},
    // pl: Operacja nie zaimplementowana.
    // en: Operation not implemented.
    {kErrNotImplementedDot, "Funktion nicht implementiert."},
    // pl: Operacja zaimplementowana częściowo.
    // en: Operation only partly implemented.
    {kErrPartlyImplemented, "Funktion nur teilweise implementiert."},
    // pl: Błąd, errLast nie jest błędem.
    // en: Error: errLast is not an error.
    {kErrLastNotError, "Fehler: errLast ist kein Fehler."},
    // pl: Transmisja
    // en: Transmission
    {kGroupTransmission, "Übertragung"},
    // pl: Nieznana komenda
    // en: Unknown command
    {kTxUnknownCommand, "Unbekannter Befehl"},
    // pl: Nieznana ramka
    // en: Unknown frame
    {kTxUnknownFrame, "Unbekannter Frame"},
    // pl: Błędny nagłówek ramki
    // en: Bad frame header
    {kTxBadHeader, "Fehlerhafter Frame-Header"},
    // pl: Błąd CRC ramki
    // en: Frame CRC error
    {kTxBadCrc, "CRC-Fehler im Frame"},
    // pl: Błąd inny niż transmisji
    // en: Error other than transmission
    {kTxOtherError, "Anderer Fehler als Übertragungsfehler"},
    // pl: Wtryskiwacze
    // en: Injectors
    {kGroupInjectors, "Injektoren"},
    // pl: Czujniki
    // en: Sensors
    {kGroupSensors, "Sensoren"},
    // pl: Błąd zapisu do pamięci EEPROM
    // en: EEPROM write error
    {kEepromWriteError, "Fehler beim Schreiben in den EEPROM"},
    // pl: Błąd odczytu z pamięci EEPROM
    // en: EEPROM read error
    {kEepromReadError, "Fehler beim Lesen aus dem EEPROM"},
    // pl: Błąd ustawienia adresu pamięci EEPROM
    // en: EEPROM address error
    {kEepromAddressError, "Fehler beim Setzen der EEPROM-Adresse"},
    // pl: Błąd zapisu struktury do pamięci EEPROM
    // en: EEPROM structure write error
    {kEepromStructWriteError, "Fehler beim Schreiben der Struktur in den EEPROM"},
    // pl: Błąd odczytu struktury z pamięci EEPROM
    // en: EEPROM structure read error
    {kEepromStructReadError, "Fehler beim Lesen der Struktur aus dem EEPROM"},
    // pl: Błędny typ struktury pamięci EEPROM
    // en: Wrong EEPROM structure type
    {kEepromStructTypeError, "Falscher Strukturtyp im EEPROM"},
    // pl: Błąd sumy kontrolnej w pamięci EEPROM
    // en: EEPROM checksum error
    {kEepromChecksumError, "Prüfsummenfehler im EEPROM"},
    // pl: Błąd wtryskiwacza LPG 1 - Przekroczenie prądu
    // en: LPG injector 1 fault - overcurrent
    {kInjector1Overcurrent, "Fehler LPG-Injektor 1 - Überstrom"},
    // pl: Błąd wtryskiwacza LPG 2 - Przekroczenie prądu
    // en: LPG injector 2 fault - overcurrent
    {kInjector2Overcurrent, "Fehler LPG-Injektor 2 - Überstrom"},
    // pl: Błąd wtryskiwacza LPG 3 - Przekroczenie prądu
    // en: LPG injector 3 fault - overcurrent
    {kInjector3Overcurrent, "Fehler LPG-Injektor 3 - Überstrom"},
    // pl: Błąd wtryskiwacza LPG 4 - Przekroczenie prądu
    // en: LPG injector 4 fault - overcurrent
    {kInjector4Overcurrent, "Fehler LPG-Injektor 4 - Überstrom"},
    // pl: Błąd wtryskiwacza LPG 5 - Przekroczenie prądu
    // en: LPG injector 5 fault - overcurrent
    {kInjector5Overcurrent, "Fehler LPG-Injektor 5 - Überstrom"},
    // pl: Błąd wtryskiwacza LPG 6 - Przekroczenie prądu
    // en: LPG injector 6 fault - overcurrent
    {kInjector6Overcurrent, "Fehler LPG-Injektor 6 - Überstrom"},
    // pl: Błąd wtryskiwacza LPG 7 - Przekroczenie prądu
    // en: LPG injector 7 fault - overcurrent
    {kInjector7Overcurrent, "Fehler LPG-Injektor 7 - Überstrom"},
    // pl: Błąd wtryskiwacza LPG 8 - Przekroczenie prądu
    // en: LPG injector 8 fault - overcurrent
    {kInjector8Overcurrent, "Fehler LPG-Injektor 8 - Überstrom"},
    // pl: Brak sygnału RPM
    // en: No RPM signal
    {kNoRpmSignal, "Kein RPM-Signal"},
    // pl: Błąd czujnika ciśnienia
    // en: Pressure sensor fault
    {kPressureSensorError, "Fehler Drucksensor"},
    // pl: Błąd czujnika temperatury LPG
    // en: LPG temperature sensor fault
    {kLpgTempSensorError, "Fehler LPG-Temperatursensor"},
    // pl: Błąd czujnika temperatury ogrzewacza LPG
    // en: Reducer temperature sensor fault
    {kHeaterTempSensorError, "Fehler Temperatursensor LPG-Verdampfer"},
    // pl: Błąd - niskie napięcie zasilania sterownika.
    // en: Error - controller supply voltage low.
    {kLowSupplyVoltage, "Fehler - Versorgungsspannung des Steuergeräts zu niedrig."},
    // pl: Błąd czujnika temperatury wewnętrznej sterownika
    // en: Controller internal temperature sensor fault
    {kInternalTempSensorError, "Fehler interner Temperatursensor des Steuergeräts"},
    // pl: Błąd magistrali CAN
    // en: CAN bus error
    {kCanBusError, "CAN-Bus-Fehler"},
    // pl:  lub
    // en:  or
    {kOr, " oder"},
    // pl: \r\n        Nierozpoznany kod błędu = 0x
    // en: \r\n        Unrecognised error code = 0x
    {kUnknownErrorCode, "\r\n        Unbekannter Fehlercode = 0x"},
    // pl: Nie można wczytać błędów urządzenia
    // en: Cannot read the controller error codes
    {kErrorCodesReadFailed, "Fehlerspeicher des Steuergeräts kann nicht gelesen werden"},
    // pl: Nie można skasować błędów urządzenia
    // en: Cannot clear the controller error codes
    {kErrorCodesClearFailed, "Fehlerspeicher des Steuergeräts kann nicht gelöscht werden"},
    // pl: Ustal stabilne obroty
    // en: Hold the engine at a steady speed
    {kHoldSteadyRpm, "Drehzahl konstant halten"},
    // pl: Autokalibracja zakończona
    // en: Auto-calibration finished
    {kAutoCalibrationDone, "Autokalibrierung abgeschlossen"},
    // pl: Błąd - Nie powiodło się wczytanie ustawień z urządzenia!
    // en: Error - Could not read the settings from the controller!
    {kCalibReadFailed, "Fehler - Einstellungen konnten nicht aus dem Steuergerät gelesen werden!"},
    // pl: Błąd - Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Error - Could not write the settings to the controller!
    {kCalibWriteFailed, "Fehler - Einstellungen konnten nicht in das Steuergerät geschrieben werden!"},
    // pl: Błąd - Nie można przełączyć na benzynę!
    // en: Error - Cannot switch to petrol!
    {kCalibPetrolSwitchFailed, "Fehler - Umschalten auf Benzin nicht möglich!"},
    // pl: Błąd - Nie można przełączyć na LPG!
    // en: Error - Cannot switch to LPG!
    {kCalibLpgSwitchFailed, "Fehler - Umschalten auf LPG nicht möglich!"},
    // pl: Błąd - Nie można pobrać czasu wtr. benzynowego!
    // en: Error - Cannot read the petrol injection time!
    {kCalibPetrolTimeFailed, "Fehler - Benzin-Einspritzzeit kann nicht gelesen werden!"},
    // pl: Wyliczono zbyt małą poprawkę.
    // en: The calculated correction is too small.
    {kCorrectionTooSmall, "Die berechnete Korrektur ist zu klein."},
    // pl: Poprawki powinny być z zakresu od 0.5ms do 2.5ms.
    // en: Corrections should be between 0.5ms and 2.5ms.
    {kCorrectionRange, "Die Korrekturen sollten zwischen 0.5ms und 2.5ms liegen."},
    // pl: Należy zmienić wtryskiwacze na mniejsze.
    // en: Change the injectors for smaller ones.
    {kUseSmallerInjectors, "Die Injektoren müssen gegen kleinere getauscht werden."},
    // pl: Należy zmienić wtryskiwacze na większe.
    // en: Change the injectors for larger ones.
    {kUseLargerInjectors, "Die Injektoren müssen gegen größere getauscht werden."},
    // pl: Wyliczona poprawka: 
    // en: Calculated correction: 
    {kComputedCorrection, "Berechnete Korrektur: "},
    // pl:  ms
    // en:  ms
    {kMsSuffix, " ms"},
    // pl:  nie mieści się w zalecanym zakresie od 0.5ms do 2.5ms.
    // en:  is outside the recommended range of 0.5ms to 2.5ms.
    {kOutsideRecommendedRange, " liegt außerhalb des empfohlenen Bereichs von 0.5ms bis 2.5ms."},
    // pl: Błąd procedury autoustawiania. Wszystkie wartości średnie zostały odrzucone
    // en: Auto-calibration error. All the average values were rejected
    {kAllAveragesRejected, "Fehler der Autokalibrierung. Alle Mittelwerte wurden verworfen"},
    // pl: Błąd wykonania procedury autoustawiania
    // en: Auto-calibration procedure error
    {kAutoSetupError, "Fehler bei der Ausführung der Autokalibrierung"},
    // pl: Wprowadź dodatnią liczbę
    // en: Enter a positive number
    {kEnterPositiveNumber, "Geben Sie eine positive Zahl ein"},
    // pl: Nie powiodło się wpisanie mapy wtrysków do urządzenia!
    // en: Could not write the injection map to the controller!
    {kMapWriteFailed, "Das Einspritzkennfeld konnte nicht in das Steuergerät geschrieben werden!"},
    // pl: Mapa wtrysków
    // en: Injection map
    {kInjectionMapTitle, "Einspritzkennfeld"},
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {kVacuumAxis, "Unterdruck [kPa]"},
    // pl: Błąd dodatkowego czujnika podciśnienia!\nMożliwe że jest niepodłączony.
    // en: Additional vacuum (MAP) sensor error!\nIt may not be connected.
    {kVacuumSensorError, "Fehler des zusätzlichen Unterdrucksensors (MAP)!\nMöglicherweise ist er nicht angeschlossen."},
    // pl: Benzyna
    // en: Petrol
    {kPetrol, "Benzin"},
    // pl: LPG
    // en: LPG
    {kLpg, "LPG"},
    // pl: Poprawki
    // en: Corrections
    {kCorrections, "Korrekturen"},
    // pl: Poprawki [%] dla czasów wtrysków
    // en: Corrections [%] by injection time
    {kTimeCorrectionsTitle, "Korrekturen [%] nach Einspritzzeit"},
    // pl: Błąd komunikacji
    // en: Communication error
    {kCommunicationError, "Verbindungsfehler"},
    // pl: BENZYNA
    // en: PETROL
    {kPetrolCaps, "BENZIN"},
    // pl: BŁĄD
    // en: FAULT
    {kFault, "FEHLER"},
    // pl: 1 cewka na 1 cylinder
    // en: 1 coil per cylinder
    {kCoilPer1Cylinder, "1 Spule pro 1 Zylinder"},
    // pl: 1 cewka na 2 cylindry
    // en: 1 coil per 2 cylinders
    {kCoilPer2Cylinders, "1 Spule pro 2 Zylinder"},
    // pl: 1 cewka na 3 cylindry
    // en: 1 coil per 3 cylinders
    {kCoilPer3Cylinders, "1 Spule pro 3 Zylinder"},
    // pl: 1 cewka na 4 cylindry
    // en: 1 coil per 4 cylinders
    {kCoilPer4Cylinders, "1 Spule pro 4 Zylinder"},
    // pl: 1 cewka na 5 cylindrów
    // en: 1 coil per 5 cylinders
    {kCoilPer5Cylinders, "1 Spule pro 5 Zylinder"},
    // pl: 1 cewka na 6 cylindrów
    // en: 1 coil per 6 cylinders
    {kCoilPer6Cylinders, "1 Spule pro 6 Zylinder"},
    // pl: 1 cewka na 8 cylindrów
    // en: 1 coil per 8 cylinders
    {kCoilPer8Cylinders, "1 Spule pro 8 Zylinder"},
    // pl: Normalna
    // en: Normal
    {kBuzzerNormal, "Normal"},
    // pl: Rozszerzona
    // en: Extended
    {kBuzzerExtended, "Erweitert"},
    // pl: Pełna sekwencja
    // en: Fully sequential
    {kFullSequential, "Vollsequentiell"},
    // pl: Półsekwencja
    // en: Semi-sequential
    {kHalfSequential, "Halbsequentiell"},
    // pl: Niesekwencja
    // en: Non-sequential
    {kNonSequential, "Nicht sequentiell"},
    // pl: Czujnik ORBINA/AEB1050
    // en: ORBINA/AEB1050 sender
    {kSensorOrbinaAeb1050, "Geber ORBINA/AEB1050"},
    // pl: Czujnik 90 ohm
    // en: 90 ohm sender
    {kSensor90Ohm, "Geber 90 ohm"},
    // pl: Czujnik rezerwy
    // en: Reserve sender
    {kSensorReserve, "Reservegeber"},
    // pl: Inny - wysoka rezystancja
    // en: Other - high resistance
    {kSensorOtherHigh, "Anderer - hoher Widerstand"},
    // pl: Inny - niska rezystancja
    // en: Other - low resistance
    {kSensorOtherLow, "Anderer - niedriger Widerstand"},
    // pl: Napięciowy - CNG
    // en: Voltage output - CNG
    {kSensorVoltageCng, "Spannungsausgang - CNG"},
    // pl: Nieprawidłowe wartości.
    // en: Invalid values.
    {kInvalidValues, "Ungültige Werte."},
    // pl: Powinny być wprowadzone w porządku rosnącym lub malejącym.
    // en: They must be entered in ascending or descending order.
    {kValuesMustBeOrdered, "Sie müssen in aufsteigender oder absteigender Reihenfolge eingegeben werden."},
    // pl: Wersja sterownika
    // en: Controller version
    {kFirmwareVersion, "Version Steuergerät"},
    // pl: Ilość wtryskiwaczy
    // en: Number of injectors
    {kInjectorCount, "Anzahl Injektoren"},
    // pl: Data produkcji
    // en: Production date
    {kProductionDate, "Herstellungsdatum"},
    // pl: Czas pracy - benzyna
    // en: Running time - petrol
    {kPetrolWorkTime, "Betriebszeit - Benzin"},
    // pl: Czas pracy - LPG
    // en: Running time - LPG
    {kLpgWorkTime, "Betriebszeit - LPG"},
    // pl: Wyłączony
    // en: Off
    {kInspectionOff, "Aus"},
    // pl: RPM x 1000
    // en: RPM x 1000
    {kRpmDial, "RPM x 1000"},
    // pl: T. LPG [C]
    // en: LPG temp. [C]
    {kGasTempDial, "LPG-Temp. [C]"},
    // pl: Ciśnienie [kPa]
    // en: Pressure [kPa]
    {kPressureDial, "Druck [kPa]"},
    // pl: Brak dostępu do portu szeregowego. Dodaj użytkownika do grupy dialout (sudo usermod -aG dialout $USER) i zaloguj się ponownie.
    // en: No access to the serial port. Add the user to the dialout group (sudo usermod -aG dialout $USER) and log in again.
    {kSerialAccessHint, "Kein Zugriff auf die serielle Schnittstelle. Fügen Sie den Benutzer der Gruppe dialout hinzu (sudo usermod -aG dialout $USER) und melden Sie sich neu an."},
    // pl: Nie znaleziono sterownika.
    // en: No controller found.
    {kCliControllerNotFound, "Kein Steuergerät gefunden."},
    // pl: Bez potwierdzenia opcją --yes odpowiedź brzmi: nie.
    // en: Without confirmation by --yes the answer is no.
    {kCliQuestionRefused, "Ohne Bestätigung mit --yes lautet die Antwort: nein."},
    // pl: Utracono połączenie ze sterownikiem.
    // en: Lost the link to the controller.
    {kCliLinkLost, "Verbindung zum Steuergerät verloren."},
    // pl: Połączenie ze sterownikiem przywrócone.
    // en: Reconnected to the controller.
    {kCliReconnected, "Verbindung zum Steuergerät wiederhergestellt."},
    // pl: Sterownik nie podaje danych diagnostycznych na żywo.
    // en: The controller does not deliver live diagnostics.
    {kCliNoDiagnostics, "Das Steuergerät liefert keine Live-Diagnosedaten."},
    // pl: Nie można utworzyć pliku zapisu diagnostyki: 
    // en: Cannot create the diagnostics recording file: 
    {kCliRecordFileFailed, "Die Diagnose-Aufzeichnungsdatei kann nicht erstellt werden: "},
    // pl: Nie można uruchomić symulowanego sterownika: 
    // en: Cannot start the simulated controller: 
    {kCliSimulatorFailed, "Das simulierte Steuergerät kann nicht gestartet werden: "},
    // pl: Nieznany klucz ustawień: 
    // en: Unknown settings key: 
    {kCliUnknownKey, "Unbekannter Einstellungsschlüssel: "},
    // pl: Brak błędów urządzenia.
    // en: No controller errors.
    {kCliNoErrors, "Keine Fehler im Steuergerät."},
    // pl: Numer seryjny
    // en: Serial number
    {kCliSerialNumber, "Seriennummer"},
    // pl: Diagnostyka na żywo
    // en: Live diagnostics
    {kCliLiveDiagnostics, "Live-Diagnose"},
    // pl: Port szeregowy
    // en: Serial port
    {kCliSerialPort, "Serielle Schnittstelle"},
    // pl: tak
    // en: yes
    {kCliYes, "ja"},
    // pl: nie
    // en: no
    {kCliNo, "nein"},
    // pl: Tryb demonstracyjny
    // en: Demonstration mode
    {kCliDemoMode, "Demo-Modus"},
    // pl: Proszę czekać...
    // en: Please wait...
    {kPleaseWait, "Bitte warten..."},
    // pl: Nie można otworzyć dokumentacji.
    // en: Cannot open the documentation.
    {kCannotOpenDocumentation, "Die Dokumentation kann nicht geöffnet werden."},
    // pl: Tak
    // en: Yes
    {kYes, "Ja"},
    // pl: Nie
    // en: No
    {kNo, "Nein"},
    // pl: Anuluj
    // en: Cancel
    {kCancel, "Abbrechen"},
    // pl: OK
    // en: OK
    {kOk, "OK"},
    // pl: Wersja
    // en: Version
    {kVersion, "Version"},
    // pl: Program do konfiguracji i diagnostyki sterownika sekwencyjnego wtrysku gazu.
    // en: Configuration and diagnostic program for the sequential gas injection controller.
    {kAboutProgram, "Programm zur Einstellung und Diagnose des Steuergeräts der sequentiellen Gaseinblasung."},
    // pl: DEMO
    // en: DEMO
    {kDemo, "DEMO"},
    // pl: Nie wczytano pliku firmware
    // en: No firmware file has been read
    {kFwStatusEmpty, "Keine Firmware-Datei gelesen"},
    // pl: Plik firmware jest poprawny
    // en: The firmware file is valid
    {kFwStatusOk, "Die Firmware-Datei ist gültig"},
    // pl: Nie można otworzyć pliku firmware
    // en: Cannot open the firmware file
    {kFwStatusCannotOpen, "Die Firmware-Datei kann nicht geöffnet werden"},
    // pl: Plik firmware jest za krótki (niepełny nagłówek)
    // en: The firmware file is too short (incomplete header)
    {kFwStatusShortHeader, "Die Firmware-Datei ist zu kurz (unvollständiger Kopf)"},
    // pl: Zapowiedziana długość danych przekracza 90112 bajtów
    // en: The announced data length exceeds 90112 bytes
    {kFwStatusTooLong, "Die angegebene Datenlänge überschreitet 90112 Byte"},
    // pl: Plik firmware zawiera mniej danych niż zapowiada nagłówek
    // en: The firmware file holds less data than its header announces
    {kFwStatusShortPayload, "Die Firmware-Datei enthält weniger Daten als ihr Kopf angibt"},
    // pl: Plik firmware zawiera za mało danych
    // en: The firmware file holds too little data
    {kFwStatusTooShort, "Die Firmware-Datei enthält zu wenig Daten"},
    // pl: Błędna suma kontrolna pliku firmware
    // en: Wrong check value of the firmware file
    {kFwStatusBadCheck, "Falsche Prüfsumme der Firmware-Datei"},
    // pl: Nieobsługiwany znacznik formatu pliku firmware
    // en: Unsupported format mark of the firmware file
    {kFwFormatUnsupported, "Nicht unterstützte Formatkennung der Firmware-Datei"},
    // pl: Plik firmware
    // en: Firmware file
    {kCliFirmwareFile, "Firmware-Datei"},
    // pl: Wersja pliku firmware
    // en: Firmware file version
    {kCliImageVersion, "Version der Firmware-Datei"},
    // pl: Rodzina urządzeń
    // en: Device family
    {kCliDeviceFamily, "Gerätefamilie"},
    // pl: Znacznik formatu
    // en: Format mark
    {kCliFormatMark, "Formatkennung"},
    // pl: Opis
    // en: Description
    {kCliFreeText, "Beschreibung"},
    // pl: Długość danych
    // en: Data length
    {kCliPayloadLength, "Datenlänge"},
    // pl: Rozmiar obrazu
    // en: Image size
    {kCliImageSize, "Abbildgröße"},
    // pl: Liczba stron
    // en: Pages
    {kCliPageCount, "Seitenanzahl"},
    // pl: Zapisana suma kontrolna
    // en: Stored check value
    {kCliStoredCheck, "Gespeicherte Prüfsumme"},
    // pl: Obliczona suma kontrolna
    // en: Computed check value
    {kCliComputedCheck, "Berechnete Prüfsumme"},
    // pl: Stan pliku
    // en: File state
    {kCliFileState, "Dateizustand"},
    // pl: Firmware sterownika został zaktualizowany.
    // en: The controller firmware has been updated.
    {kCliFirmwareUpdated, "Die Firmware des Steuergeräts wurde aktualisiert."},

    // Map creation and the time-correction curve
    // pl: Nie można odczytać pliku zapisu diagnostyki: 
    // en: Cannot read the diagnostics recording file: 
    {kCliRecordingUnreadable, "Die Diagnoseaufzeichnung kann nicht gelesen werden: "},
    // pl: To nie jest plik zapisu diagnostyki: 
    // en: This is not a diagnostics recording file: 
    {kCliNotARecording, "Das ist keine Diagnoseaufzeichnung: "},
    // pl: Zapis nie zawiera przedziału podciśnienia z danymi na obu paliwach: korekty są zerowe.
    // en: The recording holds no vacuum range with data on both fuels: the corrections are zero.
    {kCliNoMapData, "Die Aufzeichnung enthält keinen Unterdruckbereich mit Daten auf beiden Kraftstoffen: die Korrekturen sind null."},
    // Settings groups read from the controller
    // pl: Nie odczytano ze sterownika grup ustawień: 
    // en: Settings groups not read from the controller: 
    {kSettingsGroupsNotRead, "Nicht aus dem Steuergerät gelesene Einstellungsgruppen: "},
    // pl: Nic nie zapisano: nie można odczytać ze sterownika grup ustawień, które zapis musi zachować: 
    // en: Nothing was written: the settings groups the write must keep could not be read from the controller: 
    {kKeptGroupsNotRead, "Nichts wurde geschrieben: Die Einstellungsgruppen, die beim Schreiben erhalten bleiben müssen, konnten nicht aus dem Steuergerät gelesen werden: "},
    // Settings screen and q385ctl set
    // pl: Wartość spoza listy: 
    // en: Value not offered: 
    {kCliValueNotOffered, "Unzulässiger Wert: "},
    // pl: Dozwolone wartości: 
    // en: Values offered: 
    {kCliOfferedValues, "Zulässige Werte: "},
    // Auto-calibration: restoring the emulator delay, q385ctl calibrate and adjust
    // pl: Nie udało się przywrócić opóźnienia emulatora w sterowniku - sprawdź ustawienia!
    // en: The emulator delay could not be restored in the controller - check the settings!
    {kCalibDelayRestoreFailed, "Die Emulatorverzögerung konnte im Steuergerät nicht wiederhergestellt werden - Einstellungen prüfen!"},
    // pl: Autokalibracja: silnik rozgrzany, stabilne wolne obroty. Sterownik zostanie kilka razy przełączony między benzyną a LPG, a wyliczona poprawka zostanie wpisana do wszystkich cylindrów. Aby rozpocząć, dodaj --yes.
    // en: Auto-calibration: the engine must be warm and idle steadily. The controller will be switched between petrol and LPG several times and the computed correction written to every cylinder. Add --yes to start.
    {kCliCalibrateExplain, "Autokalibrierung: Der Motor muss warm sein und stabil im Leerlauf laufen. Das Steuergerät wird mehrmals zwischen Benzin und LPG umgeschaltet und die berechnete Korrektur für alle Zylinder geschrieben. Zum Starten --yes angeben."},
    // pl: Autokalibracja w toku
    // en: Auto-calibration running
    {kCliCalibrating, "Autokalibrierung läuft"},
    // pl: Poprawka końcowa (ms)
    // en: Final correction (ms)
    {kCliFinalCorrection, "Endgültige Korrektur (ms)"},
    // pl: Autokalibracja przerwana
    // en: Auto-calibration stopped
    {kCliCalibrateStopped, "Autokalibrierung abgebrochen"},
    // pl: Poprawki cylindrów (ms)
    // en: Cylinder corrections (ms)
    {kCliMainCorrections, "Zylinderkorrekturen (ms)"},
    // Workshop screens: fuel-level sensor, device information, service tools, installer password
    // pl: Sterownik nie ma zapisanych danych montażowych.
    // en: The controller holds no installation data.
    {kNoMountData, "Im Steuergerät sind keine Einbaudaten gespeichert."},
    // pl: Silnik nie pracuje na LPG: wtryskiwacze można przełączać tylko podczas pracy na LPG.
    // en: The engine is not running on LPG: injectors can be switched only while it runs on LPG.
    {kNotOnGasNoChange, "Der Motor läuft nicht mit LPG: Die Injektoren können nur im LPG-Betrieb umgeschaltet werden."},
    // pl: Cylinder nr
    // en: Cylinder no.
    {kCylinder, "Zylinder Nr."},
    // pl: Nieprawidłowe hasło.
    // en: Wrong password.
    {kWrongPassword, "Falsches Passwort."},
    // pl: Nowe hasło:
    // en: New password:
    {kNewPasswordPrompt, "Neues Passwort:"},
    // pl: Powtórz nowe hasło:
    // en: Repeat the new password:
    {kRepeatPasswordPrompt, "Neues Passwort wiederholen:"},
    // pl: Hasła nie są zgodne.
    // en: The passwords do not match.
    {kPasswordsDiffer, "Die Passwörter stimmen nicht überein."},
    // pl: Hasło musi mieć od 4 do 64 znaków i nie może zawierać znaków sterujących.
    // en: The password must have 4 to 64 characters and no control characters.
    {kPasswordRules, "Das Passwort muss 4 bis 64 Zeichen ohne Steuerzeichen haben."},
    // pl: Hasło instalatora zostało zmienione.
    // en: The installer password has been changed.
    {kPasswordChanged, "Das Installateur-Passwort wurde geändert."},
    // pl: Nie można zapisać hasła w konfiguracji programu.
    // en: The password cannot be saved in the program's configuration.
    {kPasswordSaveFailed, "Das Passwort kann nicht in der Programmkonfiguration gespeichert werden."},
    // pl: Czy zaprogramować sterownik tym plikiem?
    // en: Program the controller with this file?
    {kFirmwareConfirm, "Das Steuergerät mit dieser Datei programmieren?"},
    // pl: Wysłane strony:
    // en: Pages sent:
    {kFwPagesSent, "Gesendete Seiten:"},
    // Settings backups, restore and comparison
    // pl: Nic nie zapisano: bez wszystkich ustawień odczytanych ze sterownika nie można zrobić kopii zapasowej. Nie odczytano grup: 
    // en: Nothing was written: without all settings read from the controller no backup can be made. Groups not read: 
    {kBackupSettingsNotRead, "Nichts wurde geschrieben: ohne alle vom Steuergerät gelesenen Einstellungen kann keine Sicherung angelegt werden. Nicht gelesene Gruppen: "},
    // pl: Nic nie zapisano: nie można zapisać kopii zapasowej ustawień: 
    // en: Nothing was written: the settings backup cannot be saved: 
    {kBackupWriteFailed, "Nichts wurde geschrieben: die Sicherung der Einstellungen kann nicht gespeichert werden: "},
    // pl: Nie można utworzyć katalogu kopii zapasowych; zapis odbędzie się bez kopii: 
    // en: The backups folder cannot be created; writing goes on without a backup: 
    {kBackupNoDirectory, "Der Sicherungsordner kann nicht angelegt werden; es wird ohne Sicherung geschrieben: "},
    // pl: Czy wpisać do sterownika kopię ustawień z 
    // en: Write the settings backup of this date to the controller: 
    {kRestoreBackupQuestion, "Die Sicherung der Einstellungen von diesem Zeitpunkt ins Steuergerät schreiben: "},
    // pl: Przywróć kopię ustawień...
    // en: Restore settings backup...
    {kRestoreBackupMenu, "Sicherung der Einstellungen wiederherstellen..."},
    // pl: Przywróć kopię ustawień
    // en: Restore settings backup
    {kRestoreBackupTitle, "Sicherung der Einstellungen wiederherstellen"},
    // pl: Data i godzina
    // en: Date and time
    {kRestoreBackupDate, "Datum und Uhrzeit"},
    // pl: Różne ustawienia
    // en: Settings that differ
    {kRestoreBackupDifferences, "Abweichende Einstellungen"},
    // pl: Brak kopii zapasowych ustawień tego sterownika.
    // en: There are no settings backups of this controller.
    {kRestoreBackupNone, "Von diesem Steuergerät gibt es keine Sicherungen der Einstellungen."},
    // pl: Przywróć
    // en: Restore
    {kRestoreBackupButton, "Wiederherstellen"},
    // pl: nieczytelna
    // en: unreadable
    {kRestoreBackupUnreadable, "nicht lesbar"},
    // Live chart, recording and replay
    // pl: Pominięte uszkodzone wiersze zapisu: 
    // en: Damaged recording lines skipped: 
    {kReplayDamagedLines, "Übersprungene beschädigte Zeilen der Aufzeichnung: "},
    // pl: Plik nie zawiera żadnej próbki diagnostyki: 
    // en: The file holds no diagnostics sample: 
    {kReplayNoSamples, "Die Datei enthält keine Diagnosewerte: "},
    // pl: Trwa odtwarzanie zapisu diagnostyki: polecenia dla sterownika są niedostępne. Zakończ odtwarzanie, aby połączyć się ze sterownikiem.
    // en: A diagnostics recording is being replayed: commands to the controller are not available. End the replay to connect to the controller.
    {kReplayRefused, "Eine Diagnose-Aufzeichnung wird abgespielt: Befehle an das Steuergerät sind nicht verfügbar. Beenden Sie die Wiedergabe, um sich mit dem Steuergerät zu verbinden."},
    // pl: Rozpocznij zapis diagnostyki...
    // en: Start diagnostics recording...
    {kRecordStart, "Diagnose-Aufzeichnung starten..."},
    // pl: Zakończ zapis diagnostyki
    // en: Stop diagnostics recording
    {kRecordStop, "Diagnose-Aufzeichnung beenden"},
    // pl: Odtwórz zapis diagnostyki...
    // en: Replay a diagnostics recording...
    {kReplayOpen, "Diagnose-Aufzeichnung abspielen..."},
    // pl: Zakończ odtwarzanie
    // en: End replay
    {kReplayLeave, "Wiedergabe beenden"},
    // pl: ZAPIS
    // en: REC
    {kRecordingIndicator, "AUFN."},
    // pl: ODTWARZANIE
    // en: REPLAY
    {kReplayIndicator, "WIEDERGABE"},
    // pl: Wykres
    // en: Chart
    {kChartCaption, "Diagramm"},
    // pl: Pauza
    // en: Pause
    {kChartPause, "Pause"},
    // pl: Wznów
    // en: Resume
    {kChartResume, "Fortsetzen"},
    // pl: Zapisy diagnostyki
    // en: Diagnostics recordings
    {kRecordingFilter, "Diagnose-Aufzeichnungen"},
    // pl: Zapis diagnostyki wymaga połączenia ze sterownikiem.
    // en: Recording needs a connection to the controller.
    {kRecordNeedsLink, "Für die Diagnose-Aufzeichnung ist eine Verbindung zum Steuergerät nötig."},
    // Failure state
    // pl: Przesłane strony firmware: 
    // en: Firmware pages sent: 
    {kFlashStatePages, "Gesendete Firmware-Seiten: "},
    // pl: Sterownik jest w trybie programowania i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    // en: The controller is in programming mode and will not run the car until a flash completes.
    {kFlashStateInLoader, "Das Steuergerät ist im Programmiermodus und lässt das Auto nicht laufen, bis eine Programmierung abgeschlossen ist."},
    // pl: Sterownik mógł pozostać w trybie programowania; wtedy nie odpowiada i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    // en: The controller may have stayed in programming mode; it then does not answer and will not run the car until a flash completes.
    {kFlashStateMaybeInLoader, "Das Steuergerät ist möglicherweise im Programmiermodus geblieben; dann antwortet es nicht und lässt das Auto nicht laufen, bis eine Programmierung abgeschlossen ist."},
    // pl: Aby dokończyć programowanie, uruchom: 
    // en: To complete the programming, run: 
    {kFlashRecoverCommand, "Um die Programmierung abzuschließen, ausführen: "},
    // pl: Aby dokończyć programowanie, wybierz ponownie aktualizację firmware na ekranie informacji o urządzeniu: program zaproponuje zaprogramowanie sterownika w trybie programowania.
    // en: To complete the programming, choose the firmware update again on the device information screen: the program will offer to program the controller in programming mode.
    {kFlashRecoverWindow, "Um die Programmierung abzuschließen, wählen Sie im Bildschirm Geräteinformationen erneut die Firmware-Aktualisierung: Das Programm bietet an, das Steuergerät im Programmiermodus zu programmieren."},
    // pl: Sterownik nie odpowiada. Jeśli aktualizacja firmware została przerwana, czeka on w trybie programowania.\nCzy zaprogramować go od nowa całym plikiem firmware przez port 
    // en: The controller does not answer. If a firmware update was interrupted, it is waiting in programming mode.\nProgram it again with the whole firmware file through port 
    {kFlashRecoverQuestion, "Das Steuergerät antwortet nicht. Wurde eine Firmware-Aktualisierung unterbrochen, wartet es im Programmiermodus.\nEs mit der ganzen Firmware-Datei neu programmieren über den Anschluss "},
    // pl: Żaden sterownik w trybie programowania nie odpowiada na porcie 
    // en: No controller in programming mode answers on port 
    {kFlashRecoverNoAnswer, "Kein Steuergerät im Programmiermodus antwortet am Anschluss "},
    // pl: Zapisane grupy ustawień: 
    // en: Settings groups written: 
    {kWriteStateWritten, "Geschriebene Einstellungsgruppen: "},
    // pl: Niezapisane grupy ustawień: 
    // en: Settings groups not written: 
    {kWriteStateNotWritten, "Nicht geschriebene Einstellungsgruppen: "},
    // pl: Nic nie zostało zapisane: sterownik ma nadal swoje dotychczasowe ustawienia.
    // en: Nothing was written: the controller still holds its previous settings.
    {kWriteStateNothing, "Nichts wurde geschrieben: Das Steuergerät hat weiterhin seine bisherigen Einstellungen."},
    // pl: Sterownik ma teraz część nowych i część dotychczasowych ustawień. Ponowny zapis tego samego pliku dokończy zmianę.
    // en: The controller now holds some new and some previous settings. Writing the same file again completes the change.
    {kWriteStateAgainFile, "Das Steuergerät hat jetzt teils neue, teils bisherige Einstellungen. Erneutes Schreiben derselben Datei schließt die Änderung ab."},
    // pl: Sterownik ma teraz część fabrycznych i część dotychczasowych ustawień. Ponowne przywrócenie ustawień fabrycznych dokończy zmianę.
    // en: The controller now holds some factory and some previous settings. Restoring the factory settings again completes the change.
    {kWriteStateAgainFactory, "Das Steuergerät hat jetzt teils Werks-, teils bisherige Einstellungen. Erneutes Wiederherstellen der Werkseinstellungen schließt die Änderung ab."},
    // pl: Wszystkie grupy zostały zapisane, ale sterownik nie potwierdził ponownego uruchomienia; nowe ustawienia zaczną działać po jego ponownym uruchomieniu.
    // en: All groups were written, but the controller did not confirm its restart; the new settings take effect once it restarts.
    {kWriteStateRestartFailed, "Alle Gruppen wurden geschrieben, aber das Steuergerät hat den Neustart nicht bestätigt; die neuen Einstellungen wirken nach seinem Neustart."},
    // Bad input: settings and language files, output files, standard output
    // pl: Nie podano nazwy pliku.
    // en: No file name was given.
    {kFileNoName, "Es wurde kein Dateiname angegeben."},
    // pl: to nie jest zwykły plik
    // en: not a regular file
    {kFileNotRegular, "keine normale Datei"},
    // pl: plik jest za duży
    // en: the file is too large
    {kFileTooLarge, "die Datei ist zu groß"},
    // pl: Wartość w pliku ustawień nie jest liczbą
    // en: A value in the settings file is not a number
    {kSettingsValueNotNumber, "Ein Wert in der Einstellungsdatei ist keine Zahl"},
    // pl: Wartość w pliku ustawień jest poza zakresem
    // en: A value in the settings file is out of range
    {kSettingsValueOutOfRange, "Ein Wert in der Einstellungsdatei liegt außerhalb des Bereichs"},
    // pl: wiersz
    // en: line
    {kSettingsFileLine, "Zeile"},
    // pl: liczba całkowita
    // en: a whole number
    {kSettingsWholeNumber, "ganze Zahl"},
    // pl: Nie można zapisać wyników na standardowe wyjście: 
    // en: Cannot write the output to standard output: 
    {kStdoutWriteFailed, "Die Ausgabe kann nicht auf die Standardausgabe geschrieben werden: "},
    // pl: Nie można zapisać pliku zapisu diagnostyki: 
    // en: Cannot write the diagnostics recording file: 
    {kRecordingWriteFailed, "Die Diagnoseaufzeichnung kann nicht geschrieben werden: "},
    // pl: Zapisane dotąd próbki pozostały w pliku: 
    // en: The samples recorded so far are kept in the file: 
    {kRecordingPartKept, "Die bisher aufgezeichneten Werte bleiben in der Datei: "},
    // pl: Utracono połączenie ze sterownikiem podczas odczytu ustawień.
    // en: The connection to the controller was lost while reading the settings.
    {kCliLinkLostDuringRead, "Die Verbindung zum Steuergerät ging beim Lesen der Einstellungen verloren."},
    // pl: Mapa wtrysku w sterowniku nie zgadza się ze swoją sumą kontrolną: jej zapis został przerwany. Kopia zapasowa zachowa mapę taką, jaką sterownik ma teraz (oznaczoną jako uszkodzona), a zapis pliku ustawień lub ustawień fabrycznych zapisze ją na nowo.
    // en: The injection map in the controller does not match its check value: writing it was cut short. The backup keeps the map as the controller holds it now (marked damaged), and writing a settings file or the factory settings writes it anew.
    {kMapCheckValueWrong, "Das Einspritzkennfeld im Steuergerät passt nicht zu seiner Prüfsumme: sein Schreiben wurde abgebrochen. Die Sicherung behält das Kennfeld so, wie das Steuergerät es jetzt hat (als beschädigt markiert), und das Schreiben einer Einstellungsdatei oder der Werkseinstellungen schreibt es neu."},
    // pl: Zapis mapy wtrysku został przerwany: mapa w sterowniku może nie zgadzać się ze swoją sumą kontrolną. Ponowny zapis zachowa ją w kopii zapasowej taką, jaką sterownik ma (oznaczoną jako uszkodzona), i zapisze mapę na nowo.
    // en: Writing the injection map was cut short: the map in the controller may not match its check value. Writing again keeps it in the backup as the controller holds it (marked damaged) and writes the map anew.
    {kWriteStateMapCut, "Das Schreiben des Einspritzkennfelds wurde abgebrochen: das Kennfeld im Steuergerät passt vielleicht nicht zu seiner Prüfsumme. Erneutes Schreiben behält es in der Sicherung so, wie das Steuergerät es hat (als beschädigt markiert), und schreibt das Kennfeld neu."},
    // pl: Sterownik odpowiada normalnie, więc nie jest w trybie programowania; nic nie zaprogramowano. Firmware zmienia zwykła aktualizacja (q385ctl flash PLIK, bez --recover). Port: 
    // en: The controller answers normally, so it is not in programming mode; nothing was programmed. A plain update changes its firmware (q385ctl flash FILE, without --recover). Port: 
    {kFlashRecoverControllerAnswers, "Das Steuergerät antwortet normal, ist also nicht im Programmiermodus; es wurde nichts programmiert. Die Firmware ändert ein normales Update (q385ctl flash DATEI, ohne --recover). Anschluss: "},
    // pl: Port jest zajęty przez inny program: 
    // en: The port is in use by another program: 
    {kPortBusy, "Der Anschluss wird von einem anderen Programm belegt: "},
    // pl: Zamknij program, który używa portu, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: Close the program that uses the port, or wait until it has finished, and try again.
    {kPortBusyWayOut, "Schließen Sie das Programm, das den Anschluss benutzt, oder warten Sie, bis es fertig ist, und versuchen Sie es erneut."},
    // pl: Sprawdzone porty: 
    // en: Ports tried: 
    {kCliPortsTried, "Geprüfte Anschlüsse: "},
    // pl: Nie ma żadnego portu szeregowego do sprawdzenia (podaj go opcją --port).
    // en: There is no serial port to try (name one with --port).
    {kCliNoPortsToTry, "Es gibt keinen seriellen Anschluss zum Prüfen (einen mit --port angeben)."},
    // pl: Sprawdź, czy kabel diagnostyczny jest podłączony do sterownika i do komputera, czy zapłon jest włączony i czy użytkownik należy do grupy dialout (sudo usermod -aG dialout $USER, potem zaloguj się ponownie).
    // en: Check that the diagnostic cable is connected to the controller and to the computer, that the ignition is on and that the user is in the dialout group (sudo usermod -aG dialout $USER, then log in again).
    {kCliControllerCheck, "Prüfen Sie, ob das Diagnosekabel am Steuergerät und am Computer angeschlossen ist, ob die Zündung eingeschaltet ist und ob der Benutzer zur Gruppe dialout gehört (sudo usermod -aG dialout $USER, dann neu anmelden)."},
    // pl: Sterownik przechowuje inną wartość niż wybrana: 
    // en: The controller holds another value than the one chosen: 
    {kSetHeldOtherValue, "Das Steuergerät speichert einen anderen Wert als den gewählten: "},
    // pl: Wartość została zapisana, ale nie udało się jej odczytać ze sterownika; sprawdź połączenie i odczytaj ustawienia ponownie: 
    // en: The value was written, but it could not be read back from the controller; check the connection and read the settings again: 
    {kSetNotReadBack, "Der Wert wurde geschrieben, konnte aber nicht vom Steuergerät zurückgelesen werden; Verbindung prüfen und die Einstellungen erneut lesen: "},
    // pl: Ta wartość nie jest dostępna dla czujnika temperatury ustawionego w sterowniku; nic nie zostało zapisane: 
    // en: This value is not available for the temperature sensor set in the controller; nothing was written: 
    {kSetNotOfferedForSensor, "Dieser Wert ist für den im Steuergerät eingestellten Temperatursensor nicht verfügbar; es wurde nichts geschrieben: "},
    // pl: Sterownik nie przechowuje tego ustawienia: 
    // en: The controller does not keep this setting: 
    {kSettingNotKept, "Das Steuergerät speichert diese Einstellung nicht: "},
    // pl: To ustawienie wymaga oprogramowania sterownika w wersji 2.0 lub nowszej; wersja sterownika: 
    // en: This setting needs controller firmware 2.0 or later; the controller's version: 
    {kSettingNeedsFirmware2, "Diese Einstellung erfordert die Steuergeräte-Firmware 2.0 oder neuer; Version des Steuergeräts: "},
    // pl: Sterownik ma już zapisane dane montażowe zakładu: 
    // en: The controller already holds the installation data of the workshop: 
    {kMountDataLocked, "Das Steuergerät enthält bereits die Einbaudaten der Werkstatt: "},
    // pl: Nazwę zakładu można zmienić dopiero po skasowaniu danych montażowych hasłem instalatora (install-data clear).
    // en: The workshop name can be changed only after the installation data have been cleared with the installer password (install-data clear).
    {kMountDataClearFirst, "Der Werkstattname kann erst geändert werden, nachdem die Einbaudaten mit dem Installateur-Passwort gelöscht wurden (install-data clear)."},
    // pl: Podaj obecne hasło instalatora:
    // en: Enter the current installer password:
    {kCurrentPasswordPrompt, "Aktuelles Installateur-Passwort eingeben:"},
    // pl: Nie można odczytać pliku konfiguracji programu: 
    // en: The program's configuration file cannot be read: 
    {kConfigUnreadable, "Die Konfigurationsdatei des Programms kann nicht gelesen werden: "},
    // pl: Plik pozostał bez zmian i hasło instalatora nie może zostać sprawdzone. Napraw lub usuń ten plik; po usunięciu obowiązuje znowu hasło producenta, a nazwa zakładu i ostatni port zostają zapomniane.
    // en: The file was left as it is, and the installer password cannot be checked. Repair or remove the file; once it is removed the maker's password applies again, and the workshop name and the last port are forgotten.
    {kConfigUnreadableWayOut, "Die Datei blieb unverändert, und das Installateur-Passwort kann nicht geprüft werden. Reparieren oder löschen Sie die Datei; danach gilt wieder das Passwort des Herstellers, und Werkstattname und letzter Anschluss sind vergessen."},
    // pl: plik jest uszkodzony
    // en: the file is damaged
    {kFileDamaged, "die Datei ist beschädigt"},
    // pl: zapisane hasło instalatora jest uszkodzone
    // en: the stored installer password is damaged
    {kPasswordValueDamaged, "das gespeicherte Installateur-Passwort ist beschädigt"},
    // pl: Silnik nie pracuje: sterownik nie podaje obrotów ani czasów wtrysku. Uruchom silnik, rozgrzej go i pozostaw na wolnych obrotach, a potem uruchom kalibrację ponownie.
    // en: The engine is not running: the controller reports no engine speed and no injection times. Start the engine, let it warm up and idle, then start the calibration again.
    {kCalibEngineStopped, "Der Motor läuft nicht: Das Steuergerät meldet weder Drehzahl noch Einspritzzeiten. Starten Sie den Motor, lassen Sie ihn warm werden und im Leerlauf laufen, und starten Sie dann die Kalibrierung erneut."},
    // pl: Poprawka nie jest liczbą: 
    // en: The correction is not a number: 
    {kCorrectionNotNumber, "Die Korrektur ist keine Zahl: "},
    // pl: Poprawka musi mieścić się w zakresie -3.00 … 6.00 ms: 
    // en: The correction must be within -3.00 … 6.00 ms: 
    {kCorrectionOutOfRange, "Die Korrektur muss im Bereich -3.00 … 6.00 ms liegen: "},
    // pl: Nieznane polecenie: 
    // en: Unknown command: 
    {kCliUnknownCommand, "Unbekannter Befehl: "},
    // pl: Nieznana opcja: 
    // en: Unknown option: 
    {kCliUnknownOption, "Unbekannte Option: "},
    // pl: Brak wartości dla: 
    // en: A value is missing for: 
    {kCliMissingValue, "Es fehlt ein Wert für: "},
    // pl: Nie podano polecenia.
    // en: No command given.
    {kCliNoCommand, "Kein Befehl angegeben."},
    // pl: Polecenia i opcje opisuje: q385ctl --help
    // en: The commands and options are described by: q385ctl --help
    {kCliSeeHelp, "Befehle und Optionen beschreibt: q385ctl --help"},
    // pl: Nie można zapisać śladu łącza do pliku: 
    // en: Cannot write the line trace to the file: 
    {kTraceFileFailed, "Die Leitungsaufzeichnung kann nicht in die Datei geschrieben werden: "},
    // pl: Tego nie można teraz przerwać; kończę.
    // en: This cannot be stopped now; finishing.
    {kCannotStopNow, "Das kann jetzt nicht abgebrochen werden; wird abgeschlossen."},
    // pl: Plik firmware jest przeznaczony dla innej rodziny sterowników. Rodzina pliku: 
    // en: The firmware file is meant for another controller family. The file's family: 
    {kFirmwareWrongFamily, "Die Firmware-Datei ist für eine andere Steuergerätefamilie bestimmt. Familie der Datei: "},
    // pl: Rodzina sterownika: 
    // en: The controller's family: 
    {kFirmwareControllerFamily, "Familie des Steuergeräts: "},
    // pl: Plik języka jest uszkodzony lub nie można go odczytać; teksty są wyświetlane po polsku: 
    // en: The language file is damaged or cannot be read; texts are shown in Polish: 
    {kLangFileDamaged, "Die Sprachdatei ist beschädigt oder nicht lesbar; die Texte werden auf Polnisch angezeigt: "},
    // pl: Kalibracja przerwana: sterownik zachował poprawkę z pierwszego przebiegu: 
    // en: Calibration stopped: the controller keeps the correction of the first pass: 
    {kCalibStoppedFirstPass, "Kalibrierung abgebrochen: Das Steuergerät behält die Korrektur des ersten Durchgangs: "},
    // pl: Nie ma ekranu: okno q385 potrzebuje wyświetlacza (DISPLAY lub WAYLAND_DISPLAY). Bez niego te same prace wykonuje q385ctl w wierszu poleceń, a q385 --screenshots KATALOG zapisuje obrazy ekranów.
    // en: No display: the q385 window needs one (DISPLAY or WAYLAND_DISPLAY). Without it, q385ctl does the same work on the command line, and q385 --screenshots DIRECTORY saves pictures of the screens.
    {kNoDisplay, "Kein Bildschirm: Das Fenster q385 braucht eine Anzeige (DISPLAY oder WAYLAND_DISPLAY). Ohne sie erledigt q385ctl dieselbe Arbeit auf der Befehlszeile, und q385 --screenshots VERZEICHNIS speichert Bilder der Bildschirme."},
    // pl: Baza warsztatu nie zapisuje tej pracy ze sterownikiem: 
    // en: The workshop database is not recording this work with the controller: 
    {kWorkshopNotRecorded, "Die Werkstattdatenbank zeichnet diese Arbeit am Steuergerät nicht auf: "},
    // pl: Praca ze sterownikiem trwa dalej; wpisy zapisane w bazie wcześniej pozostają bez zmian. Zwolnij miejsce na dysku lub popraw uprawnienia albo wskaż inny plik bazy opcją --db.
    // en: Work with the controller goes on; the entries recorded earlier stay as they were. Free disk space or fix the permissions, or name another database file with --db.
    {kWorkshopNotRecordedWayOut, "Die Arbeit am Steuergerät geht weiter; früher aufgezeichnete Einträge bleiben unverändert. Geben Sie Speicherplatz frei oder korrigieren Sie die Rechte, oder nennen Sie mit --db eine andere Datenbankdatei."},
    // pl: Baza warsztatu była do końca pracy zajęta przez inny program, więc zdarzenia tej pracy ze sterownikiem nie zostały w niej zapisane: 
    // en: The workshop database was held by another program until the end of the work, so the events of this work with the controller were not recorded in it: 
    {kWorkshopBusyEventsLost, "Die Werkstattdatenbank war bis zum Ende der Arbeit von einem anderen Programm belegt, daher wurden die Ereignisse dieser Arbeit am Steuergerät nicht darin aufgezeichnet: "},
    // pl: Praca ze sterownikiem nie zależy od bazy. Zamknij inny program, który używa bazy warsztatu, zanim zaczniesz następną pracę.
    // en: The work with the controller does not depend on the database. Close the other program that uses the workshop database before you start the next work.
    {kWorkshopBusyEventsLostWayOut, "Die Arbeit am Steuergerät hängt nicht von der Datenbank ab. Schließen Sie das andere Programm, das die Werkstattdatenbank verwendet, bevor Sie die nächste Arbeit beginnen."},
    // pl: plik bazy lub jej katalog jest tylko do odczytu
    // en: the database file or its folder is read-only
    {kWorkshopReadOnly, "die Datenbankdatei oder ihr Ordner ist schreibgeschützt"},
    // pl: brak miejsca na dysku
    // en: the disk is full
    {kWorkshopFull, "der Datenträger ist voll"},
    // pl: plik bazy jest uszkodzony
    // en: the database file is damaged
    {kWorkshopDamaged, "die Datenbankdatei ist beschädigt"},
    // pl: baza jest zajęta przez inny program
    // en: another program holds the database
    {kWorkshopBusy, "ein anderes Programm belegt die Datenbank"},
    // pl: nie można otworzyć pliku bazy
    // en: the database file cannot be opened
    {kWorkshopCannotOpen, "die Datenbankdatei kann nicht geöffnet werden"},
    // pl: Plik bazy warsztatu był uszkodzony i został przeniesiony (nie usunięty) do: 
    // en: The workshop database file was damaged and has been moved (not deleted) to: 
    {kWorkshopMovedAside, "Die Werkstattdatenbank war beschädigt und wurde verschoben (nicht gelöscht) nach: "},
    // pl: Rozpoczęto nową bazę warsztatu; praca ze sterownikiem trwa dalej i jest w niej zapisywana.
    // en: A new workshop database was started; work with the controller goes on and is recorded in it.
    {kWorkshopNewStarted, "Eine neue Werkstattdatenbank wurde angelegt; die Arbeit am Steuergerät geht weiter und wird darin aufgezeichnet."},
    // pl: Numer VIN musi mieć 17 znaków: cyfry i litery A–Z bez I, O i Q: 
    // en: A VIN has 17 characters: digits and the letters A–Z without I, O and Q: 
    {kVinInvalid, "Eine FIN hat 17 Zeichen: Ziffern und die Buchstaben A–Z ohne I, O und Q: "},
    // pl: Podaj co najmniej jedną daną pojazdu: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    // en: Give at least one vehicle detail: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    {kVehicleNothingToSet, "Geben Sie mindestens eine Fahrzeugangabe an: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone."},
    // pl: Zapisano pojazd sterownika: 
    // en: Vehicle of the controller saved: 
    {kVehicleSaved, "Fahrzeug des Steuergeräts gespeichert: "},
    // pl: Do tego sterownika nie przypisano pojazdu: 
    // en: No vehicle is attached to this controller: 
    {kVehicleNone, "Diesem Steuergerät ist kein Fahrzeug zugeordnet: "},
    // pl: Usunięto właściciela i telefon pojazdu sterownika: 
    // en: Owner and phone erased from the vehicle of controller: 
    {kVehicleForgotten, "Halter und Telefon gelöscht beim Fahrzeug des Steuergeräts: "},
    // pl: Żaden pojazd w bazie warsztatu nie pasuje do: 
    // en: No vehicle in the workshop database matches: 
    {kVehicleNoMatch, "Kein Fahrzeug in der Werkstattdatenbank passt zu: "},
    // pl: Nie zapisano pojazdu w bazie warsztatu: 
    // en: The vehicle was not saved in the workshop database: 
    {kVehicleNotSaved, "Das Fahrzeug wurde nicht in der Werkstattdatenbank gespeichert: "},
    // pl: Brak wizyt w bazie warsztatu.
    // en: No visits in the workshop database.
    {kWorkshopNoVisits, "Keine Besuche in der Werkstattdatenbank."},
    // pl: Baza warsztatu jeszcze nie istnieje: 
    // en: The workshop database does not exist yet: 
    {kWorkshopDbMissing, "Die Werkstattdatenbank existiert noch nicht: "},
    // pl: Nie można odczytać bazy warsztatu: 
    // en: The workshop database cannot be read: 
    {kWorkshopDbUnreadable, "Die Werkstattdatenbank kann nicht gelesen werden: "},
    // pl: Ta wizyta nie ma kopii ustawień w bazie warsztatu: 
    // en: This visit has no settings backup in the workshop database: 
    {kWorkshopVisitNoBackup, "Dieser Besuch hat keine Einstellungssicherung in der Werkstattdatenbank: "},
    // pl: Baza warsztatu jest spójna: 
    // en: The workshop database is sound: 
    {kWorkshopCheckOk, "Die Werkstattdatenbank ist in Ordnung: "},
    // pl: Baza warsztatu jest uszkodzona: 
    // en: The workshop database is damaged: 
    {kWorkshopCheckFailed, "Die Werkstattdatenbank ist beschädigt: "},
    // pl: Kopia bazy warsztatu zapisana: 
    // en: Copy of the workshop database written: 
    {kWorkshopCopied, "Kopie der Werkstattdatenbank geschrieben: "},
    // pl: Nie można zapisać kopii bazy warsztatu; plik docelowy pozostał bez zmian: 
    // en: The copy of the workshop database cannot be written; the target file is unchanged: 
    {kWorkshopCopyFailed, "Die Kopie der Werkstattdatenbank kann nicht geschrieben werden; die Zieldatei ist unverändert: "},
    // pl: Kopie ustawień w bazie warsztatu:
    // en: Settings backups in the workshop database:
    {kWorkshopBackupsHeader, "Einstellungssicherungen in der Werkstattdatenbank:"},
    // pl: Baza warsztatu nie ma ustawień tego sterownika z pełnego odczytu; podłącz sterownik i utwórz raport bez QUERY: 
    // en: The workshop database holds no settings of a full read of this controller; connect it and make the report without QUERY: 
    {kWorkshopNoSnapshot, "Die Werkstattdatenbank enthält keine Einstellungen aus einem vollständigen Lesen dieses Steuergeräts; schließen Sie es an und erstellen Sie den Bericht ohne QUERY: "},
    // pl: Nie sprawdzono bazy warsztatu: 
    // en: The workshop database was not checked: 
    {kWorkshopNotChecked, "Die Werkstattdatenbank wurde nicht geprüft: "},
    // pl: trzyma ją inny program
    // en: another program holds it
    {kWorkshopHeldBy, "ein anderes Programm belegt sie"},
    // pl: utworzyła ją nowsza wersja programu: schemat 
    // en: made by a newer version of the program: schema 
    {kWorkshopNewerSchema, "von einer neueren Version des Programms angelegt: Schema "},
    // pl: , ten program zna 
    // en: , this program knows 
    {kWorkshopSchemaKnown, ", dieses Programm kennt "},
    // pl: to potok nazwany (FIFO), nie zwykły plik
    // en: a named pipe (FIFO), not a regular file
    {kWorkshopIsFifo, "eine benannte Pipe (FIFO), keine normale Datei"},
    // pl: to katalog, nie zwykły plik
    // en: a directory, not a regular file
    {kWorkshopIsDirectory, "ein Verzeichnis, keine normale Datei"},
    // pl: to plik urządzenia, nie zwykły plik
    // en: a device, not a regular file
    {kWorkshopIsDevice, "ein Gerät, keine normale Datei"},
    // pl: to nie jest baza warsztatu (ani plik SQLite)
    // en: not a workshop database (not an SQLite file)
    {kWorkshopNotSqlite, "keine Werkstattdatenbank (keine SQLite-Datei)"},
    // pl: to nie jest baza warsztatu (to plik SQLite innego programu)
    // en: not a workshop database (another program's SQLite file)
    {kWorkshopOtherSqlite, "keine Werkstattdatenbank (die SQLite-Datei eines anderen Programms)"},
    // pl: to nie jest baza warsztatu (plik SQLite bez jej oznaczenia, którego nie da się odczytać)
    // en: not a workshop database (an SQLite file without its mark that cannot be read)
    {kWorkshopUnreadableSqlite, "keine Werkstattdatenbank (eine SQLite-Datei ohne ihre Kennung, die sich nicht lesen lässt)"},
    // pl: Praca ze sterownikiem trwa dalej. 
    // en: Work with the controller goes on. 
    {kWorkshopWorkGoesOn, "Die Arbeit am Steuergerät geht weiter. "},
    // pl: Wpisy zapisane wcześniej pozostają bez zmian. Zamknij drugi program, który używa pliku bazy, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: The entries recorded earlier stay as they were. Close the other program that uses the database file, or wait until it has finished, and try again.
    {kWorkshopBusyAdvice, "Früher aufgezeichnete Einträge bleiben unverändert. Schließen Sie das andere Programm, das die Datenbankdatei verwendet, oder warten Sie, bis es fertig ist, und versuchen Sie es erneut."},
    // pl: Plik pozostał bez zmian. Użyj nowszej wersji programu albo wskaż inny plik bazy opcją --db.
    // en: The file was left unchanged. Use the newer version of the program, or name another database file with --db.
    {kWorkshopNewerAdvice, "Die Datei blieb unverändert. Verwenden Sie die neuere Version des Programms, oder nennen Sie mit --db eine andere Datenbankdatei."},
    // pl: Plik pozostał bez zmian. Wskaż plik bazy warsztatu opcją --db albo przenieś ten plik w inne miejsce.
    // en: The file was left unchanged. Name the workshop database file with --db, or move this file out of the way.
    {kWorkshopNotOursAdvice, "Die Datei blieb unverändert. Nennen Sie mit --db die Datei der Werkstattdatenbank, oder verschieben Sie diese Datei an einen anderen Ort."},
    // pl: Popraw uprawnienia lub ścieżkę albo wskaż inny plik bazy opcją --db.
    // en: Fix the permissions or the path, or name another database file with --db.
    {kWorkshopCannotOpenAdvice, "Korrigieren Sie die Rechte oder den Pfad, oder nennen Sie mit --db eine andere Datenbankdatei."},
    // pl: Nie usuwaj tego pliku: odłóż go na bok i, jeśli ją masz, wstaw w jego miejsce kopię zrobioną wcześniej poleceniem workshop backup.
    // en: Do not delete this file: put it aside and, if you have one, put a copy made earlier with workshop backup in its place.
    {kWorkshopDamagedAdvice, "Löschen Sie diese Datei nicht: Legen Sie sie beiseite und setzen Sie, falls vorhanden, eine früher mit workshop backup erstellte Kopie an ihre Stelle."},
    // pl: Kopia ustawień z wizyty 
    // en: The settings backup of visit 
    {kBackupAltered, "Die Einstellungssicherung des Besuchs "},
    // pl:  zmieniła się od chwili zapisania: SHA-256 zapisany 
    // en:  has changed since it was kept: SHA-256 kept 
    {kBackupAlteredKept, " hat sich seit dem Speichern geändert: SHA-256 gespeichert "},
    // pl: , obecny 
    // en: , now 
    {kBackupAlteredNow, ", jetzt "},
    // pl: Nic nie wpisano do sterownika; wybierz inną kopię.
    // en: Nothing was written to the controller; choose another backup.
    {kBackupAlteredNothing, "In das Steuergerät wurde nichts geschrieben; wählen Sie eine andere Sicherung."},
    // pl: zmieniona
    // en: changed
    {kRestoreBackupAltered, "geändert"},
    // pl: Raport z montażu instalacji gazowej
    // en: Gas installation report
    {kReportTitle, "Einbaubericht der Gasanlage"},
    // pl: Zakład
    // en: Workshop
    {kReportWorkshop, "Werkstatt"},
    // pl: Instalator
    // en: Installer
    {kReportInstaller, "Monteur"},
    // pl: Data raportu
    // en: Report date
    {kReportDate, "Berichtsdatum"},
    // pl: Pojazd
    // en: Vehicle
    {kReportVehicle, "Fahrzeug"},
    // pl: Nr rejestracyjny
    // en: Registration plate
    {kReportPlate, "Kennzeichen"},
    // pl: Numer VIN
    // en: VIN number
    {kReportVin, "Fahrgestellnummer (VIN)"},
    // pl: Marka i model
    // en: Make and model
    {kReportMakeModel, "Marke und Modell"},
    // pl: Silnik [cm3]
    // en: Engine [cm3]
    {kReportEngine, "Motor [cm3]"},
    // pl: Rok produkcji
    // en: Year
    {kReportYear, "Baujahr"},
    // pl: Przebieg [km]
    // en: Odometer [km]
    {kReportOdometer, "Kilometerstand [km]"},
    // pl: Właściciel
    // en: Owner
    {kReportOwner, "Halter"},
    // pl: Telefon
    // en: Phone
    {kReportPhone, "Telefonnummer"},
    // pl: Sterownik
    // en: Controller
    {kReportController, "Steuergerät"},
    // pl: Dane montażowe
    // en: Installation data
    {kReportInstallation, "Einbaudaten"},
    // pl: Data montażu instalacji
    // en: Installation date
    {kReportMountDate, "Einbaudatum"},
    // pl: Montował
    // en: Installed by
    {kReportMountName, "Eingebaut von"},
    // pl: Dysze wtryskiwaczy gazowych [mm]
    // en: Gas injector nozzles [mm]
    {kReportInjectorSize, "Düsen der Gaseinblasventile [mm]"},
    // pl: Pojemność skokowa [cm3]
    // en: Engine capacity [cm3]
    {kReportEngineCapacity, "Hubraum [cm3]"},
    // pl: Ustawienia główne
    // en: Main settings
    {kReportMainSettings, "Grundeinstellungen"},
    // pl: Poprawki i kalibracja
    // en: Corrections and calibration
    {kReportCorrections, "Korrekturen und Kalibrierung"},
    // pl: Ostatnia kalibracja
    // en: Last calibration
    {kReportLastCalibration, "Letzte Kalibrierung"},
    // pl: brak danych
    // en: not known
    {kReportNotKnown, "keine Angaben"},
    // pl: Mapa wtrysku [%]
    // en: Injection map [%]
    {kReportMap, "Einspritzkennfeld [%]"},
    // pl: Obroty silnika [obr/min]
    // en: Engine speed [rpm]
    {kReportAxisRpm, "Motordrehzahl [1/min]"},
    // pl: Czas wtrysku benzyny [ms]
    // en: Petrol injection time [ms]
    {kReportAxisPetrol, "Benzin-Einspritzzeit [ms]"},
    // pl: Błędy przy ostatnim odczycie
    // en: Errors at the last read
    {kReportErrors, "Fehler beim letzten Auslesen"},
    // pl: Nie odczytano
    // en: Not read
    {kReportErrorsNotRead, "Nicht ausgelesen"},
    // pl: Przerwana praca przy sterowniku
    // en: Interrupted work on the controller
    {kReportUnfinished, "Unterbrochene Arbeit am Steuergerät"},
    // pl: rozpoczęto i nie zakończono; odczytaj sterownik i powtórz tę pracę
    // en: started and not finished; read the controller and do this work again
    {kReportUnfinishedLine, "begonnen und nicht abgeschlossen; Steuergerät auslesen und diese Arbeit wiederholen"},
    // pl: Następny przegląd instalacji
    // en: Next inspection of the installation
    {kReportNextInspection, "Nächste Inspektion der Anlage"},
    // pl: h jazdy na LPG
    // en: h of driving on LPG
    {kReportHoursOnGas, "h Fahrt mit LPG"},
    // pl: Podpis instalatora
    // en: Installer's signature
    {kReportSignature, "Unterschrift des Monteurs"},
    // pl: Nie można zapisać raportu: 
    // en: The report cannot be written: 
    {kReportWriteFailed, "Der Bericht kann nicht geschrieben werden: "},
    // pl: Plik raportu nie został utworzony ani zmieniony; sprawdź katalog i wolne miejsce, a potem utwórz raport ponownie.
    // en: The report file was neither created nor changed; check the directory and the free space, then make the report again.
    {kReportFileUnchanged, "Die Berichtsdatei wurde weder angelegt noch geändert; prüfen Sie das Verzeichnis und den freien Speicherplatz und erstellen Sie den Bericht erneut."},
    // pl: Raport zapisuje się do pliku .pdf lub .html: 
    // en: The report is written to a .pdf or .html file: 
    {kReportBadExtension, "Der Bericht wird in eine .pdf- oder .html-Datei geschrieben: "},
    // pl: Raport zapisanego pojazdu wymaga bazy danych warsztatu, której ta wersja programu nie ma; nic nie zostało zapisane. Bez QUERY raport powstaje dla podłączonego sterownika.
    // en: A report of a stored vehicle needs the workshop database, which this version of the program does not have; nothing was written. Without QUERY the report is made for the connected controller.
    {kReportNeedsDatabase, "Ein Bericht zu einem gespeicherten Fahrzeug braucht die Werkstattdatenbank, die diese Programmversion nicht hat; es wurde nichts geschrieben. Ohne QUERY wird der Bericht für das angeschlossene Steuergerät erstellt."},
    {kEditMenu, "Bearbeiten"},
    {kUndo, "Rückgängig"},
    {kRedo, "Wiederholen"},
    {kUndoNeedsLink, "Rückgängig und Wiederholen brauchen die Verbindung zum Steuergerät. Es wurde nichts geändert; verbinden und erneut versuchen."},
    {kUndoMapFailed, "Das Steuergerät hat die wiederhergestellten Werte des Einspritzkennfelds nicht übernommen. Die Anzeige zeigt, was das Steuergerät enthält; erneut versuchen."},
    {kUndoCurveFailed, "Das Steuergerät hat die wiederhergestellten Korrekturen nach Einspritzzeit nicht übernommen. Die Anzeige zeigt, was das Steuergerät enthält; erneut versuchen."},
    // pl: T. LPG [°C]
    // en: LPG temp. [°C]
    {kGasTempDialCelsius, "LPG-Temp. [°C]"},
    // pl: Praca na LPG
    // en: Running on LPG
    {kChartGasBand, "Betrieb mit LPG"},
    // pl: Skala słupków:
    // en: Bar scale:
    {kBarScaleLabel, "Balkenskala:"},
    // pl: dopasowana
    // en: fitted
    {kBarScaleFitted, "angepasst"},
    // pl: Obroty [rpm]
    // en: Engine speed [rpm]
    {kMapSpeedAxis, "Drehzahl [rpm]"},
    // pl: Czas wtrysku benzyny [ms]
    // pl: mniej gazu
    // en: less gas
    {kMapLessGas, "weniger Gas"},
    // pl: więcej gazu
    // en: more gas
    {kMapMoreGas, "mehr Gas"},
    // pl: Punkty w pasmach obciążenia (benzyna / LPG); zielone: dość do obliczenia
    // en: Points per load band (petrol / LPG); green: enough to compute
    {kMapCreateBandPoints, "Punkte je Lastbereich (Benzin / LPG); grün: genug für die Berechnung"},
    // pl: Kliknij, aby zobaczyć kody błędów sterownika
    // en: Click to see the controller's error codes
    {kOpenErrorCodesTip, "Klicken, um die Fehlercodes des Steuergeräts zu sehen"},
    // pl: Wygląd
    // en: Appearance
    {kThemeMenu, "Darstellung"},
    // pl: Jak pulpit
    // en: As the desktop
    {kThemeDesktop, "Wie der Desktop"},
    // pl: Jasny
    // en: Light
    {kThemeLight, "Hell"},
    // pl: Ciemny
    // en: Dark
    {kThemeDark, "Dunkel"},
    // pl: Jednostka: 
    // en: Unit: 
    {kTipUnit, "Einheit: "},
    // pl: Zakres: 
    // en: Range: 
    {kTipRange, "Bereich: "},
    // pl: , krok 
    // en: , step 
    {kTipStep, ", Schritt "},
    // pl: Do wyboru: 
    // en: Choices: 
    {kTipChoices, "Auswahl: "},
    // pl: Zaznaczone: włączone, puste: wyłączone
    // en: Ticked: on, clear: off
    {kTipCheckBox, "Angehakt: ein, leer: aus"},
    // pl: obr/min
    // en: rpm
    {kUnitRpm, "U/min"},
    // pl: sek
    // en: s
    {kUnitSecond, "s"},
    // The workshop screen and the vehicle dialog
    // pl: Warsztat
    // en: Workshop
    {kWsScreen, "Werkstatt"},
    // pl: Szukaj (nr rejestracyjny, VIN, numer seryjny, właściciel):
    // en: Search (plate, VIN, serial number, owner):
    {kWsSearchLabel, "Suchen (Kennzeichen, FIN, Seriennummer, Halter):"},
    // pl: Ostatnia wizyta
    // en: Last visit
    {kWsColLastVisit, "Letzter Besuch"},
    // pl: Data wizyty
    // en: Visit date
    {kWsColDate, "Besuchsdatum"},
    // pl: Program
    // en: Program
    {kWsColProgram, "Programm"},
    // pl: Wersja oprogramowania
    // en: Firmware version
    {kWsColFirmware, "Firmwareversion"},
    // pl: Zdarzenia
    // en: Events
    {kWsColEvents, "Ereignisse"},
    // pl: Godzina
    // en: Time
    {kWsColTime, "Uhrzeit"},
    // pl: Rodzaj
    // en: Kind
    {kWsColKind, "Art"},
    // pl: Wynik
    // en: Result
    {kWsColResult, "Ergebnis"},
    // pl: Szczegóły
    // en: Details
    {kWsColDetail, "Einzelheiten"},
    // pl: nieudane
    // en: failed
    {kWsResultFailed, "fehlgeschlagen"},
    // pl: nieudane: 
    // en: failed: 
    {kWsFailedCount, "fehlgeschlagen: "},
    // pl: nie dokończono
    // en: not finished
    {kWsResultUnfinished, "nicht abgeschlossen"},
    // pl: nie dokończone: 
    // en: not finished: 
    {kWsUnfinishedCount, "nicht abgeschlossen: "},
    // pl: odczyt
    // en: read
    {kWsKindRead, "Lesen"},
    // pl: zapis
    // en: write
    {kWsKindWrite, "Schreiben"},
    // pl: kopia ustawień
    // en: settings backup
    {kWsKindBackup, "Sicherung der Einstellungen"},
    // pl: kalibracja
    // en: calibration
    {kWsKindCalibration, "Kalibrierung"},
    // pl: mapa wtrysku
    // en: injection map
    {kWsKindMap, "Einspritzkennfeld"},
    // pl: korekty
    // en: corrections
    {kWsKindCorrections, "Korrekturen"},
    // pl: kody błędów
    // en: error codes
    {kWsKindErrors, "Fehlercodes"},
    // pl: kasowanie błędów
    // en: errors cleared
    {kWsKindErrorsCleared, "Fehler gelöscht"},
    // pl: aktualizacja oprogramowania
    // en: firmware update
    {kWsKindFirmware, "Firmware-Aktualisierung"},
    // pl: ustawienia fabryczne
    // en: factory settings
    {kWsKindFactoryReset, "Werkseinstellungen"},
    // pl: przegląd
    // en: inspection
    {kWsKindInspection, "Inspektion"},
    // pl: dane montażowe
    // en: installation data
    {kWsKindInstallation, "Einbaudaten"},
    // pl: trwa
    // en: in progress
    {kWsVisitGoingOn, "läuft"},
    // pl: Nic nie znaleziono.
    // en: Nothing found.
    {kWsNothingFound, "Nichts gefunden."},
    // pl: Baza warsztatu jest jeszcze pusta: powstaje przy pierwszym połączeniu ze sterownikiem. Plik: 
    // en: The workshop database is still empty: it is created at the first connection to a controller. File: 
    {kWsNoDatabase, "Die Werkstattdatenbank ist noch leer: Sie entsteht bei der ersten Verbindung mit einem Steuergerät. Datei: "},
    // pl: Nie można odczytać bazy warsztatu; praca ze sterownikiem trwa bez niej: 
    // en: The workshop database cannot be read; work with the controller goes on without it: 
    {kWsCannotOpen, "Die Werkstattdatenbank kann nicht gelesen werden; die Arbeit mit dem Steuergerät geht ohne sie weiter: "},
    // pl: Program nie prowadzi bazy warsztatu (tryb demonstracyjny lub brak pliku bazy).
    // en: The program keeps no workshop database (demonstration mode or no database file).
    {kWsNoRecord, "Das Programm führt keine Werkstattdatenbank (Demonstrationsmodus oder keine Datenbankdatei)."},
    // pl: Przywróć kopię z tej wizyty
    // en: Restore this visit's backup
    {kWsRestoreButton, "Sicherung dieses Besuchs zurückspielen"},
    // pl: Raport...
    // en: Report...
    {kWsReportButton, "Bericht..."},
    // pl: Pojazd...
    // en: Vehicle...
    {kWsVehicleButton, "Fahrzeug..."},
    // pl: Zapomnij właściciela
    // en: Forget the owner
    {kWsForgetButton, "Halter vergessen"},
    // pl: Przy tej wizycie nie zachowano kopii ustawień; wybierz wizytę z zapisem (w kolumnie zdarzeń: kopia ustawień).
    // en: No settings backup was kept with this visit; choose a visit with a write (events column: settings backup).
    {kWsNoBackup, "Bei diesem Besuch wurde keine Sicherung der Einstellungen aufbewahrt; wählen Sie einen Besuch mit einem Schreibvorgang (Spalte Ereignisse: Sicherung der Einstellungen)."},
    // pl: Uwaga: kopia pochodzi z innego sterownika, o numerze seryjnym 
    // en: Note: the backup comes from another controller, serial number 
    {kWsOtherController, "Achtung: Die Sicherung stammt von einem anderen Steuergerät, Seriennummer "},
    // pl: Wpisywanie kopii ustawień z bazy warsztatu...
    // en: Writing the backup from the workshop database...
    {kWsRestoreWait, "Sicherung aus der Werkstattdatenbank wird geschrieben..."},
    // pl: Sterownik ma teraz ustawienia z kopii.
    // en: The controller now holds the backup's settings.
    {kWsRestoreHolds, "Das Steuergerät hat jetzt die Einstellungen der Sicherung."},
    // pl: Sterownik przechowuje inne wartości niż kopia w ustawieniach: 
    // en: The controller holds values other than the backup's in these settings: 
    {kWsRestoreDiffers, "Das Steuergerät hat in diesen Einstellungen andere Werte als die Sicherung: "},
    // pl: Nie udało się odczytać ustawień ze sterownika po zapisie; sprawdź połączenie i odczytaj je ponownie: 
    // en: The settings could not be read from the controller after the write; check the connection and read them again: 
    {kWsRestoreNotRead, "Die Einstellungen konnten nach dem Schreiben nicht aus dem Steuergerät gelesen werden; prüfen Sie die Verbindung und lesen Sie sie erneut: "},
    // pl: Nie można przygotować kopii do zapisu (plik tymczasowy); nic nie zapisano: 
    // en: The backup cannot be prepared for writing (temporary file); nothing was written: 
    {kWsTempFileFailed, "Die Sicherung kann nicht zum Schreiben vorbereitet werden (temporäre Datei); nichts wurde geschrieben: "},
    // pl: Zapomnieć nazwisko i telefon właściciela pojazdu? Wizyty pozostaną zapisane przy numerze seryjnym sterownika: 
    // en: Forget the name and phone of the vehicle's owner? The visits stay recorded under the controller's serial number: 
    {kWsForgetQuestion, "Name und Telefon des Fahrzeughalters vergessen? Die Besuche bleiben unter der Seriennummer des Steuergeräts gespeichert: "},
    // pl: Tego sterownika nie ma jeszcze w bazie warsztatu; połącz się z nim, a zostanie zapisany: 
    // en: This controller is not in the workshop database yet; connect to it and it will be recorded: 
    {kWsControllerNotRecorded, "Dieses Steuergerät ist noch nicht in der Werkstattdatenbank; verbinden Sie sich damit, dann wird es gespeichert: "},
    // pl: Nr rejestracyjny:
    // en: Plate:
    {kWsPlateLabel, "Kennzeichen:"},
    // pl: VIN:
    // en: VIN:
    {kWsVinLabel, "FIN:"},
    // pl: Marka:
    // en: Make:
    {kWsMakeLabel, "Marke:"},
    // pl: Model:
    // en: Model:
    {kWsModelLabel, "Modell:"},
    // pl: Pojemność silnika (cm3):
    // en: Engine capacity (cm3):
    {kWsEngineLabel, "Hubraum (cm3):"},
    // pl: Rok produkcji:
    // en: Year of manufacture:
    {kWsYearLabel, "Baujahr:"},
    // pl: Przebieg (km):
    // en: Odometer (km):
    {kWsOdometerLabel, "Kilometerstand (km):"},
    // pl: Właściciel:
    // en: Owner:
    {kWsOwnerLabel, "Halter:"},
    // pl: Telefon:
    // en: Phone:
    {kWsPhoneLabel, "Telefonnummer:"},
    // pl: VIN to 17 znaków: cyfry i litery A-Z bez I, O i Q. Popraw: 
    // en: A VIN is 17 characters: digits and letters A-Z without I, O and Q. Correct: 
    {kWsBadVin, "Eine FIN hat 17 Zeichen: Ziffern und Buchstaben A-Z ohne I, O und Q. Bitte korrigieren: "},
    // pl: Wpisz liczbę całkowitą w zakresie 
    // en: Enter a whole number in the range 
    {kWsBadNumber, "Ganze Zahl erforderlich, Bereich "},
    // pl: Pojazd: 
    // en: Vehicle: 
    {kWsVehicleOf, "Fahrzeug: "},
    // pl: nie przypisano
    // en: not assigned
    {kWsNoVehicle, "nicht zugeordnet"},
    // pl: Drukuj...
    // en: Print...
    {kWsPrintButton, "Drucken..."},
    // pl: Zapisz raport (PDF/HTML)...
    // en: Save the report (PDF/HTML)...
    {kWsSaveReportButton, "Bericht speichern (PDF/HTML)..."},
    // pl: Raport PDF (*.pdf)|*.pdf|Raport HTML (*.html)|*.html|
    // en: PDF report (*.pdf)|*.pdf|HTML report (*.html)|*.html|
    {kWsReportFilter, "PDF-Bericht (*.pdf)|*.pdf|HTML-Bericht (*.html)|*.html|"},
    // pl: Przy tej wizycie nie odczytano wszystkich ustawień sterownika, więc nie ma z czego zrobić raportu; wybierz inną wizytę: 
    // en: Not all of the controller's settings were read in this visit, so there is nothing to make a report from; choose another visit: 
    {kWsNoSnapshot, "Bei diesem Besuch wurden nicht alle Einstellungen des Steuergeräts gelesen, daher gibt es nichts für einen Bericht; wählen Sie einen anderen Besuch: "},
    // pl: Zapisano raport: 
    // en: Report saved: 
    {kWsReportSaved, "Bericht gespeichert: "},
    // Honest progress: auto-calibration stages and summary, installation data, password, service buttons
    // pl: Przygotowanie
    // en: Preparation
    {kCalibStagePrepare, "Vorbereitung"},
    // pl: Ciśnienie odniesienia, praca na benzynie
    // en: Pressure reference, running on petrol
    {kCalibStagePressurePetrol, "Referenzdruck, Betrieb mit Benzin"},
    // pl: Ciśnienie na LPG
    // en: Pressure on LPG
    {kCalibStagePressureGas, "Druck im LPG-Betrieb"},
    // pl: Benzyna, przebieg %1 z %2
    // en: Petrol, pass %1 of %2
    {kCalibStagePassPetrol, "Benzin, Durchgang %1 von %2"},
    // pl: LPG, przebieg %1 z %2
    // en: LPG, pass %1 of %2
    {kCalibStagePassGas, "LPG, Durchgang %1 von %2"},
    // pl: Wynik
    // pl: ustawienia sterownika
    // en: controller settings
    {kCalibStepSettings, "Einstellungen des Steuergeräts"},
    // pl: przełączanie paliwa
    // en: switching fuel
    {kCalibStepSwitch, "Kraftstoffumschaltung"},
    // pl: stabilizacja obrotów
    // en: engine settling
    {kCalibStepSettle, "Drehzahl stabilisiert sich"},
    // pl: pomiar
    // en: measuring
    {kCalibStepMeasure, "Messung"},
    // pl: pozostało ok. %1
    // en: about %1 left
    {kCalibTimeLeft, "noch etwa %1"},
    // pl: Autokalibracja nie została dokończona.
    // en: Auto-calibration did not complete.
    {kCalibNotFinished, "Die Autokalibrierung wurde nicht abgeschlossen."},
    // pl: Poprawka zapisana do wszystkich cylindrów: %1 ms
    // en: Correction written to all cylinders: %1 ms
    {kCalibSummaryWritten, "Korrektur für alle Zylinder geschrieben: %1 ms"},
    // pl: Sterownik ma poprawkę z pierwszego przebiegu: %1 ms
    // en: The controller holds the first pass's correction: %1 ms
    {kCalibSummaryFirstPassKept, "Das Steuergerät behält die Korrektur des ersten Durchgangs: %1 ms"},
    // pl: Poprawka w sterowniku: %1 ms
    // en: Correction in the controller: %1 ms
    {kCalibSummaryUnchanged, "Korrektur im Steuergerät: %1 ms"},
    // pl: Ciśnienie odniesienia: %1 kPa, ciśnienie przełączenia: %2 kPa
    // en: Pressure reference: %1 kPa, switch-over pressure: %2 kPa
    {kCalibSummaryPressure, "Referenzdruck: %1 kPa, Umschaltdruck: %2 kPa"},
    // pl: Czas wtrysku benzyny: na benzynie / na LPG / różnica
    // en: Petrol injection time: on petrol / on LPG / difference
    {kCalibSummaryTimes, "Benzin-Einspritzzeit: im Benzinbetrieb / im LPG-Betrieb / Differenz"},
    // pl: Przebieg %1: %2 / %3 / %4 ms
    // en: Pass %1: %2 / %3 / %4 ms
    {kCalibSummaryPass, "Durchgang %1: %2 / %3 / %4 ms"},
    // pl:  (odrzucona jako odstająca)
    // en:  (dropped as an outlier)
    {kCalibSummaryDropped, " (als Ausreißer verworfen)"},
    // pl: Skasować dane montażowe zapisane w sterowniku (zakład montujący, data montażu, rozmiar wtryskiwaczy, pojemność silnika)? Tego nie można cofnąć.
    // en: Clear the installation data stored in the controller (installer, installation date, injector size, engine capacity)? This cannot be undone.
    {kMountDataClearQuestion, "Die im Steuergerät gespeicherten Einbaudaten löschen (Einbaubetrieb, Einbaudatum, Injektorgröße, Hubraum)? Das kann nicht rückgängig gemacht werden."},
    // pl: Dane montażowe zostały skasowane w sterowniku.
    // en: The installation data has been cleared in the controller.
    {kMountDataCleared, "Die Einbaudaten wurden im Steuergerät gelöscht."},
    // pl: Wielkość liter ma znaczenie. Wpisz hasło ponownie albo zamknij okno.
    // en: Upper and lower case matter. Type the password again or close the window.
    {kWrongPasswordTryAgain, "Groß- und Kleinschreibung zählen. Geben Sie das Passwort erneut ein oder schließen Sie das Fenster."},
    // pl: Silnik pracuje teraz na benzynie.
    // en: The engine is running on petrol now.
    {kServiceOnPetrolNow, "Der Motor läuft jetzt mit Benzin."},
    // pl: Sterownik nie podaje teraz pracy na LPG (silnik stoi albo brak danych na żywo).
    // en: The controller does not report running on LPG now (the engine is stopped or there are no live values).
    {kServiceFuelUnknown, "Das Steuergerät meldet jetzt keinen LPG-Betrieb (der Motor steht oder es gibt keine Live-Werte)."},
    // pl: Nic nie zostało wysłane do sterownika.
    // en: Nothing was sent to the controller.
    {kServiceNothingSent, "Es wurde nichts an das Steuergerät gesendet."},
    // Outside texts shown safely, honest outputs after a cut line, the password entry
    // pl: Dane pojazdu nie mogą zawierać znaków sterujących (tabulator, koniec wiersza, ESC, DEL); nic nie zostało zapisane: 
    // en: Vehicle details must not contain control characters (tab, line end, ESC, DEL); nothing was saved: 
    {kVehicleControlBytes, "Fahrzeugdaten dürfen keine Steuerzeichen enthalten (Tabulator, Zeilenende, ESC, DEL); nichts wurde gespeichert: "},
    // pl: Sterownik nie potwierdził zmiany obszaru mapy: nie wiadomo, czy ją otrzymał.
    // en: The controller did not confirm the change of the map region: it is not known whether it received it.
    {kMapCutRegionUnconfirmed, "Das Steuergerät hat die Änderung des Kennfeldbereichs nicht bestätigt: Es ist nicht bekannt, ob es sie erhalten hat."},
    // pl: Sterownik przyjął zmianę obszaru mapy, ale nie potwierdził jej zatwierdzenia: nie wiadomo, czy działa już zmieniona mapa.
    // en: The controller took the change of the map region but did not confirm committing it: it is not known whether the changed map is in effect.
    {kMapCutCommitUnconfirmed, "Das Steuergerät hat die Änderung des Kennfeldbereichs angenommen, aber ihre Übernahme nicht bestätigt: Es ist nicht bekannt, ob das geänderte Kennfeld schon wirkt."},
    // pl: Gdy sterownik znów odpowiada, sprawdź mapę poleceniem q385ctl map show. Nie powtarzaj od razu add ani sub: jeśli sterownik przyjął zmianę, zostałaby dodana dwa razy; set, clear i cell można bezpiecznie powtórzyć.
    // en: When the controller answers again, check the map with q385ctl map show. Do not repeat add or sub straight away: if the controller took the change, it would be added twice; set, clear and cell can safely be repeated.
    {kMapCutWayOut, "Sobald das Steuergerät wieder antwortet, das Kennfeld mit q385ctl map show prüfen. add oder sub nicht sofort wiederholen: Hat das Steuergerät die Änderung angenommen, würde sie doppelt addiert; set, clear und cell können gefahrlos wiederholt werden."},
    // pl: Krzywa korekt została wysłana do sterownika, ale nie udało się jej odczytać z powrotem; sprawdź połączenie i wyświetl ją ponownie (q385ctl corrections show).
    // en: The correction curve was sent to the controller, but it could not be read back; check the connection and show it again (q385ctl corrections show).
    {kCorrectionsNotReadBack, "Die Korrekturkurve wurde an das Steuergerät gesendet, konnte aber nicht zurückgelesen werden; Verbindung prüfen und sie erneut anzeigen (q385ctl corrections show)."},
    // pl: Wpisane hasło jest dłuższe niż 64 znaki, więc nie może być prawidłowe; nie zostało sprawdzone.
    // en: The password typed is longer than 64 characters, so it cannot be right; it was not checked.
    {kPasswordEntryTooLong, "Das eingegebene Passwort ist länger als 64 Zeichen und kann daher nicht stimmen; es wurde nicht geprüft."},
    // pl: Po pięciu błędnych hasłach z rzędu każda następna próba czeka dłużej: sprawdzenie za %1 s.
    // en: After five wrong passwords in a row each further try waits longer: the check in %1 s.
    {kPasswordCheckDelayed, "Nach fünf falschen Passwörtern in Folge wartet jeder weitere Versuch länger: Prüfung in %1 s."},
    // pl: Plik nie zawiera %1: pozostawiono wartości, które ma sterownik.
    // en: The file holds no %1: kept what the controller has.
    {kSettingsFileKeptController, "Die Datei enthält kein %1: die Werte des Steuergeräts wurden beibehalten."},
    // pl: błąd pamięci sterownika (EEPROM): %1
    // en: controller memory fault (EEPROM): %1
    {kControllerMemoryFault, "Speicherfehler im Steuergerät (EEPROM): %1"},
    // pl: AUTO
    // en: AUTO
    {kFuelAuto, "AUTO"},
    // pl: AUTO, teraz %1
    // en: AUTO, now %1
    {kFuelAutoInUse, "AUTO, jetzt %1"},
    // pl: Oprogramowanie sterownika w wersji %1 nie ma danych montażowych (mają je wersje od 2.0).
    // en: Firmware %1 of the controller has no installation data (firmware 2.0 and later keep them).
    {kFirmwareHasNoMountData, "Die Firmware %1 des Steuergeräts hat keine Einbaudaten (erst Firmware ab 2.0 speichert sie)."},
    // pl: Nie udało się odczytać czasów pracy ze sterownika: plik ma czasy odczytane wcześniej (0, gdy nie odczytano żadnych). Zapisz ustawienia ponownie, aby je mieć.
    // en: The working times could not be read from the controller: the file holds those read before (0 when none were read). Save the settings again to have them.
    {kWorkTimesNotReadForFile, "Die Betriebszeiten konnten nicht aus dem Steuergerät gelesen werden: die Datei enthält die zuvor gelesenen (0, wenn keine gelesen wurden). Speichern Sie die Einstellungen erneut, um sie zu erhalten."},
};

constexpr SControlText kControls[] = {
    // CMainMenuTexts
    // pl: Plik
    // en: File
    {T::MainMenu, MainMenuId::kFileMenu, "Datei"},
    // pl: Język
    // en: Language
    {T::MainMenu, MainMenuId::kLanguageMenu, "Sprache"},
    // pl: Dokumentacja
    // en: Documentation
    {T::MainMenu, MainMenuId::kDocumentationMenu, "Dokumentation"},
    // pl: O programie
    // en: About
    {T::MainMenu, MainMenuId::kAboutMenu, "Info"},
    // pl: Wczytaj ustawienia z pliku...
    // en: Load settings from file...
    {T::MainMenu, MainMenuId::kLoadSettings, "Einstellungen aus Datei laden..."},
    // pl: Zapisz ustawienia do pliku...
    // en: Save settings to file...
    {T::MainMenu, MainMenuId::kSaveSettings, "Einstellungen in Datei speichern..."},
    // pl: Wyjście
    // en: Exit
    {T::MainMenu, MainMenuId::kExit, "Beenden"},
    // pl: Polski
    // en: Polish
    {T::MainMenu, MainMenuId::kPolish, "Polnisch"},
    // pl: Rosyjski
    // en: Russian
    {T::MainMenu, MainMenuId::kRussian, "Russisch"},
    // pl: Angielski
    // en: English
    {T::MainMenu, MainMenuId::kEnglish, "Englisch"},
    // pl: Niemiecki
    // en: German
    {T::MainMenu, MainMenuId::kGerman, "Deutsch"},
    // pl: Włoski
    // en: Italian
    {T::MainMenu, MainMenuId::kItalian, "Italienisch"},
    // pl: Tajski
    // en: Thai
    {T::MainMenu, MainMenuId::kThai, "Thailändisch"},
    // pl: Turecki
    // en: Turkish
    {T::MainMenu, MainMenuId::kTurkish, "Türkisch"},
    // pl: Hiszpański
    // en: Spanish
    {T::MainMenu, MainMenuId::kSpanish, "Spanisch"},
    // pl: Portugalski
    // en: Portuguese
    {T::MainMenu, MainMenuId::kPortuguese, "Portugiesisch"},
    // pl: Chiński
    // en: Chinese
    {T::MainMenu, MainMenuId::kChinese, "Chinesisch"},
    // pl: Dokumentacja...
    // en: Documentation...
    {T::MainMenu, MainMenuId::kDocumentation, "Dokumentation..."},
    // pl: O programie...
    // en: About...
    {T::MainMenu, MainMenuId::kAbout, "Info..."},
    // pl: Ustawienia
    // en: Settings
    {T::MainMenu, MainMenuId::kToolSettings, "Einstellungen"},
    // pl: Wyświetlacz
    // en: Display
    {T::MainMenu, MainMenuId::kToolDisplay, "Anzeige"},
    // pl: Autokalibracja
    // en: Auto-calibration
    {T::MainMenu, MainMenuId::kToolAutoSetup, "Autokalibrierung"},
    // pl: Tworzenie mapy
    // en: Map creation
    {T::MainMenu, MainMenuId::kToolMapCreate, "Kennfeld erstellen"},
    // pl: Poprawki
    // en: Corrections
    {T::MainMenu, MainMenuId::kToolCorrections, "Korrekturen"},
    // pl: Korekta mapy
    // en: Map correction
    {T::MainMenu, MainMenuId::kToolMapCorrection, "Kennfeld-Korrektur"},
    // pl: Czujnik poziomu
    // en: Level sender
    {T::MainMenu, MainMenuId::kToolFuelSensor, "Füllstandsgeber"},
    // pl: Kody błędów
    // en: Error codes
    {T::MainMenu, MainMenuId::kToolErrorCodes, "Fehlercodes"},
    // pl: Serwis
    // en: Service tools
    {T::MainMenu, MainMenuId::kToolService, "Service"},
    // pl: Informacje
    // en: Information
    {T::MainMenu, MainMenuId::kToolDeviceInfo, "Information"},
    // pl: Ustawienia fabryczne
    // en: Factory settings
    {T::MainMenu, MainMenuId::kToolFactorySettings, "Werkseinstellungen"},

    // CLPGBarTexts
    // pl: Błąd komunikacji
    // en: Communication error
    {T::LPGBar, LPGBarId::kLinkStatus, "Verbindungsfehler"},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kFuelState, "BENZIN"},
    // pl: BŁĄD
    // en: FAULT
    {T::LPGBar, LPGBarId::kDeviceFault, "FEHLER"},
    // pl: Czas benz.
    // en: Petrol time
    {T::LPGBar, LPGBarId::kPetrolTimeCaption, "Benzinzeit"},
    // pl: Czas LPG
    // en: LPG time
    {T::LPGBar, LPGBarId::kLpgTimeCaption, "LPG-Zeit"},
    // pl: RPM
    // en: RPM
    {T::LPGBar, LPGBarId::kRpmCaption, "RPM"},
    // pl: Ciśnienie
    // en: Pressure
    {T::LPGBar, LPGBarId::kPressureCaption, "Druck"},
    // pl: T. gazu
    // en: Gas temp.
    {T::LPGBar, LPGBarId::kGasTempCaption, "T. Gas"},
    // pl: T. reduktora
    // en: Reducer temp.
    {T::LPGBar, LPGBarId::kReducerTempCaption, "T. Verdampfer"},
    // pl: Napięcie
    // en: Voltage
    {T::LPGBar, LPGBarId::kVoltageCaption, "Spannung"},
    // pl: Podciśnienie
    // en: Vacuum
    {T::LPGBar, LPGBarId::kVacuumCaption, "Unterdruck"},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kPetrolButton, "BENZIN"},
    // pl: AUTOMAT
    // en: AUTO
    {T::LPGBar, LPGBarId::kAutoButton, "AUTO"},
    // pl: LPG
    // en: LPG
    {T::LPGBar, LPGBarId::kLpgButton, "LPG"},

    // CSettingsTexts
    // pl: Typ paliwa
    // en: Fuel type
    {T::Settings, SettingsId::kFuelType, "Kraftstoffart"},
    // pl: Obroty przełączania
    // en: Changeover RPM
    {T::Settings, SettingsId::kSwitchRpm, "Umschaltdrehzahl"},
    // pl: Sygnał obrotów
    // en: RPM signal
    {T::Settings, SettingsId::kRpmSignal, "Drehzahlsignal"},
    // pl: Temperatura przełączania [°C]
    // en: Changeover temperature [°C]
    {T::Settings, SettingsId::kSwitchTemperature, "Umschalttemperatur [°C]"},
    // pl: Opóżnienie przełączania [sek]
    // en: Changeover delay [s]
    {T::Settings, SettingsId::kSwitchDelay, "Umschaltverzögerung [s]"},
    // pl: Sekwencyjne przełączanie cylindrów [sek]
    // en: Sequential cylinder changeover [s]
    {T::Settings, SettingsId::kSequentialSwitch, "Sequentielles Umschalten der Zylinder [s]"},
    // pl: Ciśnienie przełączania na benzynę [kPa]
    // en: Pressure for changeover to petrol [kPa]
    {T::Settings, SettingsId::kPetrolSwitchPressure, "Umschaltdruck auf Benzin [kPa]"},
    // pl: Wtryskiwacze LPG
    // en: LPG injectors
    {T::Settings, SettingsId::kLpgInjectors, "LPG-Injektoren"},
    // pl: Rozgrzewanie wtryskiwaczy LPG
    // en: LPG injector warm-up
    {T::Settings, SettingsId::kInjectorWarming, "LPG-Injektoren vorwärmen"},
    // pl: Czas rozgrzewania wtryskiwaczy [sek]
    // en: Injector warm-up time [s]
    {T::Settings, SettingsId::kWarmingTime, "Vorwärmzeit der Injektoren [s]"},
    // pl: Typ czujnika ciśnienia
    // en: Pressure sensor type
    {T::Settings, SettingsId::kPressureSensorType, "Drucksensortyp"},
    // pl: Cz. temp. reduktora
    // en: Reducer temp. sensor
    {T::Settings, SettingsId::kReducerTempSensor, "Sensor T. Verdampfer"},
    // pl: Cz. temp. gazu
    // en: Gas temp. sensor
    {T::Settings, SettingsId::kGasTempSensor, "Sensor T. Gas"},
    // pl: Sygnalizacja buzera
    // en: Buzzer signalling
    {T::Settings, SettingsId::kBuzzer, "Summer-Signalisierung"},
    // pl: Typ sondy Lambda
    // en: Lambda sensor type
    {T::Settings, SettingsId::kLambdaType, "Lambdasondentyp"},
    // pl: Ciśnienie reduktora [kPa]
    // en: Reducer pressure [kPa]
    {T::Settings, SettingsId::kReducerPressure, "Verdampferdruck [kPa]"},
    // pl: Uśrednianie ciśnienia [sek]
    // en: Pressure averaging [s]
    {T::Settings, SettingsId::kPressureAveraging, "Druckmittelung [s]"},
    // pl: Minimalny czas wtrysku LPG [ms]
    // en: Minimum LPG injection time [ms]
    {T::Settings, SettingsId::kMinLpgTime, "Minimale LPG-Einspritzzeit [ms]"},
    // pl: Ignorowanie impulsów benzynowych poniżej  [ms]
    // en: Ignore petrol pulses shorter than [ms]
    {T::Settings, SettingsId::kIgnorePetrolPulses, "Benzinimpulse ignorieren unter [ms]"},
    // pl: Typ sterowania wtrysku benzynowego
    // en: Petrol injection mode
    {T::Settings, SettingsId::kPetrolInjectionMode, "Art der Benzineinspritzung"},
    // pl: Wtryskiwacze benzynowe załączane sygnałem +12 V
    // en: Petrol injectors switched by +12 V
    {T::Settings, SettingsId::kPetrolInjectors12V, "Benzininjektoren mit +12 V geschaltet"},
    // pl: Obsługa wtrysku ciągłego benzyny
    // en: Continuous petrol injection
    {T::Settings, SettingsId::kContinuousInjection, "Kontinuierliche Benzineinspritzung"},
    // pl: Maks. obroty
    // en: Max. RPM
    {T::Settings, SettingsId::kMaxRpm, "Max. Drehzahl"},
    // pl: Min. obroty gazu
    // en: Min. RPM on gas
    {T::Settings, SettingsId::kMinGasRpm, "Min. Drehzahl Gas"},
    // pl: Obsługa cut-off na benzynie
    // en: Cut-off handling on petrol
    {T::Settings, SettingsId::kPetrolCutOff, "Cut-off auf Benzin"},
    // pl: Ciśnienie przy cut-off [kPa]
    // en: Cut-off pressure [kPa]
    {T::Settings, SettingsId::kCutOffPressure, "Druck bei Cut-off [kPa]"},
    // pl: Powrót na gaz [sek]
    // en: Return to gas [s]
    {T::Settings, SettingsId::kReturnToGas, "Rückkehr auf Gas [s]"},
    // pl: Ustawienia zaawansowane
    // en: Advanced settings
    {T::Settings, SettingsId::kAdvanced, "Erweiterte Einstellungen"},

    // CAutoSetupTexts
    // pl: Start
    // en: Start
    {T::AutoSetup, AutoSetupId::kStart, "Start"},
    // pl: Stop
    // en: Stop
    {T::AutoSetup, AutoSetupId::kStop, "Stop"},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::AutoSetup, AutoSetupId::kCorrectionLabel, "Korrektur (ms)"},

    // CMapCreateTexts
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {T::MapCreate, MapCreateId::kVacuumLabel, "Unterdruck [kPa]"},
    // pl: Jazda
    // en: Drive
    {T::MapCreate, MapCreateId::kDrive, "Fahrt"},
    // pl: Stop
    // en: Stop
    {T::MapCreate, MapCreateId::kStop, "Stop"},
    // pl: Policz korekty
    // en: Calculate corrections
    {T::MapCreate, MapCreateId::kComputeCorrections, "Korrekturen berechnen"},

    // CMapTexts
    // pl: Czas benz.
    // en: Petrol time
    {T::Map, MapId::kPetrolTimeCaption, "Benzinzeit"},
    // pl: Benzyna
    // en: Petrol
    {T::Map, MapId::kSwitchFuel, "Benzin"},
    // pl: Poprawki
    // en: Corrections
    {T::Map, MapId::kCorrectionsMenu, "Korrekturen"},
    // pl: Dodaj...
    // en: Add...
    {T::Map, MapId::kAdd, "Addieren..."},
    // pl: Odejmij...
    // en: Subtract...
    {T::Map, MapId::kSubtract, "Abziehen..."},
    // pl: Wstaw..
    // en: Set..
    {T::Map, MapId::kSet, "Setzen.."},
    // pl: Kasuj
    // en: Clear
    {T::Map, MapId::kClear, "Löschen"},

    // CErrCodesTexts
    // pl: Wczytaj
    // en: Read
    {T::ErrCodes, ErrCodesId::kRead, "Lesen"},
    // pl: Kasuj
    // en: Clear
    {T::ErrCodes, ErrCodesId::kClear, "Löschen"},

    // CFuelSensorTexts
    // pl: Wskazanie
    // en: Reading
    {T::FuelSensor, FuelSensorId::kReadingLabel, "Messwert"},
    // pl: Typ czujnika
    // en: Sender type
    {T::FuelSensor, FuelSensorId::kSensorTypeLabel, "Gebertyp"},
    // pl: Kalibracja
    // en: Calibration
    {T::FuelSensor, FuelSensorId::kCalibrationGroup, "Kalibrierung"},
    // pl: Wpisz
    // en: Write
    {T::FuelSensor, FuelSensorId::kWrite, "Schreiben"},

    // CDevInfoTexts
    // pl: Przegląd
    // en: Service
    {T::DevInfo, DevInfoId::kInspectionGroup, "Inspektion"},
    // pl: Czas jazdy pozostały do przeglądu
    // en: Driving time left until the service
    {T::DevInfo, DevInfoId::kRemainingLabel, "Restfahrzeit bis zur Inspektion"},
    // pl: Ustaw
    // en: Set
    {T::DevInfo, DevInfoId::kSetInspection, "Setzen"},
    // pl: Kasuj dane montażowe
    // en: Clear installation data
    {T::DevInfo, DevInfoId::kClearMountData, "Einbaudaten löschen"},
    // pl: Zmień dane montażowe
    // en: Change installation data
    {T::DevInfo, DevInfoId::kChangeMountData, "Einbaudaten ändern"},
    // pl: Aktualizacja sterownika...
    // en: Controller update...
    {T::DevInfo, DevInfoId::kUpdateFirmware, "Steuergerät aktualisieren..."},

    // CServiceToolsTexts
    // pl: Przełączanie wybranego wtryskiwacza na zasilanie benzyną
    // en: Switching the selected injector to petrol
    {T::ServiceTools, ServiceToolsId::kInjectorGroup, "Umschalten des gewählten Injektors auf Benzinbetrieb"},

    // CServiceSetTexts
    // pl: Następny przegląd
    // en: Next service
    {T::ServiceSet, ServiceSetId::kCaption, "Nächste Inspektion"},
    // pl: OK
    // en: OK
    {T::ServiceSet, ServiceSetId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::ServiceSet, ServiceSetId::kCancel, "Abbrechen"},
    // pl: Przegląd za:
    // en: Service in:
    {T::ServiceSet, ServiceSetId::kInspectionIn, "Inspektion in:"},
    // pl: Uwaga: obliczony czas zakłada średnią prędkość 50 km/h
    // en: Note: the calculated time assumes an average speed of 50 km/h
    {T::ServiceSet, ServiceSetId::kNote, "Hinweis: berechnet mit durchschnittlich 50 km/h"},

    // CNoConnectionDlgTexts
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {T::NoConnectionDlg, NoConnectionDlgId::kCaption, "KEINE VERBINDUNG"},
    // pl: OK
    // en: OK
    {T::NoConnectionDlg, NoConnectionDlgId::kOk, "OK"},
    // pl: Nie można nawiązać połączenia z urządzeniem.
    // en: Cannot connect to the controller.
    {T::NoConnectionDlg, NoConnectionDlgId::kText, "Keine Verbindung zum Steuergerät möglich."},

    // CMountDataDlgTexts
    // pl: Dane montażu
    // en: Installation data
    {T::MountDataDlg, MountDataDlgId::kCaption, "Einbaudaten"},
    // pl: OK
    // en: OK
    {T::MountDataDlg, MountDataDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MountDataDlg, MountDataDlgId::kCancel, "Abbrechen"},
    // pl: Data montażu
    // en: Installation date
    {T::MountDataDlg, MountDataDlgId::kMountDate, "Einbaudatum"},
    // pl: Nazwa zakładu montującego (max. 8 znaków)
    // en: Installer's name (max. 8 characters)
    {T::MountDataDlg, MountDataDlgId::kServiceName, "Name des Einbaubetriebs (max. 8 Zeichen)"},
    // pl: Rozmiar wtryskiwaczy LPG [mm]
    // en: LPG injector nozzle size [mm]
    {T::MountDataDlg, MountDataDlgId::kInjectorSize, "Düsengröße LPG-Injektoren [mm]"},
    // pl: Pojemność silnika [cm3]
    // en: Engine capacity [cm3]
    {T::MountDataDlg, MountDataDlgId::kEngineCapacity, "Hubraum [cm3]"},

    // CPasswdDlgTexts
    // pl: ORBINA Q385  -  Podaj hasło
    // en: ORBINA Q385  -  Enter password
    {T::PasswdDlg, PasswdDlgId::kCaption, "ORBINA Q385  -  Passwort eingeben"},
    // pl: OK
    // en: OK
    {T::PasswdDlg, PasswdDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::PasswdDlg, PasswdDlgId::kCancel, "Abbrechen"},
    // pl: Podaj hasło:
    // en: Enter password:
    {T::PasswdDlg, PasswdDlgId::kPrompt, "Passwort eingeben:"},

    // CMapAddDlgTexts
    // pl: Dodaj...
    // en: Add...
    {T::MapAddDlg, MapAddDlgId::kCaption, "Addieren..."},
    // pl: OK
    // en: OK
    {T::MapAddDlg, MapAddDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MapAddDlg, MapAddDlgId::kCancel, "Abbrechen"},
    // pl: Dodaj:
    // en: Add:
    {T::MapAddDlg, MapAddDlgId::kLabel, "Addieren:"},

    // CMapSubbDlgTexts
    // pl: Odejmij...
    // en: Subtract...
    {T::MapSubbDlg, MapSubbDlgId::kCaption, "Abziehen..."},
    // pl: OK
    // en: OK
    {T::MapSubbDlg, MapSubbDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MapSubbDlg, MapSubbDlgId::kCancel, "Abbrechen"},
    // pl: Odejmij:
    // en: Subtract:
    {T::MapSubbDlg, MapSubbDlgId::kLabel, "Abziehen:"},

    // CMapSetDlgTexts
    // pl: Wstaw...
    // en: Set...
    {T::MapSetDlg, MapSetDlgId::kCaption, "Setzen..."},
    // pl: OK
    // en: OK
    {T::MapSetDlg, MapSetDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MapSetDlg, MapSetDlgId::kCancel, "Abbrechen"},
    // pl: Wstaw:
    // en: Set:
    {T::MapSetDlg, MapSetDlgId::kLabel, "Setzen:"},

    // CMainCorrDlgTexts
    // pl: Poprawka główna
    // en: Main correction
    {T::MainCorrDlg, MainCorrDlgId::kCaption, "Hauptkorrektur"},
    // pl: OK
    // en: OK
    {T::MainCorrDlg, MainCorrDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MainCorrDlg, MainCorrDlgId::kCancel, "Abbrechen"},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::MainCorrDlg, MainCorrDlgId::kCorrectionLabel, "Korrektur (ms)"},
};

}  // namespace

const SLanguageTexts& germanTexts() {
    static const SLanguageTexts texts{kMessages, kControls};
    return texts;
}
