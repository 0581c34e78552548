// English texts: the translation of every message and of every window control.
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
    {kCriticalError, "Critical error."},
    // pl: BRAK POŁĄCZENIA
    {kNoConnection, "NO CONNECTION"},
    // pl: Nawiązanie połączenia z urządzeniem...
    {kConnecting, "Connecting to the controller..."},
    // pl: Wczytywanie ustawień z urządzenia...
    {kReadingDeviceSettings, "Reading the settings from the controller..."},
    // pl: Nie powiodło się odczytanie wersji urządzenia!
    {kVersionReadFailed, "Could not read the controller version!"},
    // pl: Nie powiodło się wczytanie ustawień urządzenia!
    {kSettingsReadFailed, "Could not read the controller settings!"},
    // pl: Nie powiodło się ustawienie urządzenia!
    {kDeviceSetupFailed, "Could not set up the controller!"},
    // pl: Czy chcesz przywrócić ustawienia fabryczne?
    {kFactoryResetQuestion, "Do you want to restore the factory settings?"},
    // pl: Przełączenie na benzynę...
    {kSwitchingToPetrol, "Switching to petrol..."},
    // pl: Resetowanie sterownika LPG...
    {kResettingController, "Resetting the LPG controller..."},
    // pl: Nie powiodło się przełączenie na LPG!
    {kSwitchToLpgFailed, "Could not switch to LPG!"},
    // pl: Nie powiodło się przełączenie na benzynę!
    {kSwitchToPetrolFailed, "Could not switch to petrol!"},
    // pl: Nie powiodło się przełączenie w tryb AUTO!
    {kSwitchToAutoFailed, "Could not switch to AUTO mode!"},
    // pl: Nie powiodło się wpisanie ustawień do urządzenia!
    {kSettingsWriteFailed, "Could not write the settings to the controller!"},
    // pl: Nie powiodło się zresetowanie urządzenia!
    {kResetFailed, "Could not reset the controller!"},
    // pl: SAVE AS
    {kSaveAs, "Save As"},
    // pl: OPEN
    {kOpen, "Open"},
    // pl: Settings file (*.ssf)|*.ssf|
    {kSettingsFileFilter, "Settings file (*.ssf)|*.ssf|"},
    // pl: Firmware (*.img)|*.img|
    {kFirmwareFileFilter, "Firmware (*.img)|*.img|"},
    // pl: Nie można wpisać ustawień do pliku z danymi samochodu
    {kSettingsFileWriteFailed, "Cannot write the settings to the vehicle data file"},
    // pl: Wczytywanie ustawień z pliku
    {kLoadingSettingsFromFile, "Loading the settings from the file"},
    // pl: Nie można odczytać pliku z ustawieniami
    {kSettingsFileReadFailed, "Cannot read the settings file"},
    // pl: Wybrany plik nie jest kompletnym plikiem ustawień
    {kNotSettingsFile, "The chosen file is not a complete settings file"},
    // pl: Aktualizowanie firmware sterownika...
    {kUpdatingFirmware, "Updating the controller firmware..."},
    // pl: Nie powiodło się zaprogramowanie urządzenia!
    {kProgrammingFailed, "Could not program the controller!"},
    // pl: Wersja sterownika jest nowsza niż wersja pliku firmware.\nCzy chcesz zaprogramować sterownik starszą wersją?
    {kOlderFirmwareQuestion, "The controller has newer firmware than the firmware file.\nDo you want to program the controller with the older version?"},
    // pl: Błąd z poza zdefiniowanego zakresu
    {kErrOutOfRange, "Error outside the defined range"},
    // pl: Operacja nie zaimplementowana
    {kErrNotImplemented, "Operation not implemented"},
    // pl: Błąd czasu wykonania
    {kErrRunTime, "Run-time error"},
    // pl: COM port error - can't open.
    {kErrComOpen, "COM port error - can't open."},
    // pl: COM port error - can't read/write.
    {kErrComReadWrite, "COM port error - can't read/write."},
    // pl: Błąd biblioteki ThreadLib.
    {kErrThreadLib, "ThreadLib library error."},
    // pl: Nie można utworzyć wątku.
    {kErrThreadCreate, "Cannot create a thread."},
    // pl: Language not supported
    {kErrLangNotSupported, "Language not supported"},
    // pl: Can't find language text
    {kErrLangTextMissing, "Can't find language text"},
    // pl: Przekroczyłeś dozwolony zakres.
    {kErrRangeExceeded, "You have gone beyond the permitted range."},
    // pl: Nie udało się dynamicznie przydzielić pamięci.
    {kErrNoMemory, "Could not allocate memory."},
    // pl: Operacja nie zaimplementowana.
    {kErrNotImplementedDot, "Operation not implemented."},
    // pl: Operacja zaimplementowana częściowo.
    {kErrPartlyImplemented, "Operation only partly implemented."},
    // pl: Błąd, errLast nie jest błędem.
    {kErrLastNotError, "Error: errLast is not an error."},
    // pl: Transmisja
    {kGroupTransmission, "Transmission"},
    // pl: Nieznana komenda
    {kTxUnknownCommand, "Unknown command"},
    // pl: Nieznana ramka
    {kTxUnknownFrame, "Unknown frame"},
    // pl: Błędny nagłówek ramki
    {kTxBadHeader, "Bad frame header"},
    // pl: Błąd CRC ramki
    {kTxBadCrc, "Frame CRC error"},
    // pl: Błąd inny niż transmisji
    {kTxOtherError, "Error other than transmission"},
    // pl: Wtryskiwacze
    {kGroupInjectors, "Injectors"},
    // pl: Czujniki
    {kGroupSensors, "Sensors"},
    // pl: Błąd zapisu do pamięci EEPROM
    {kEepromWriteError, "EEPROM write error"},
    // pl: Błąd odczytu z pamięci EEPROM
    {kEepromReadError, "EEPROM read error"},
    // pl: Błąd ustawienia adresu pamięci EEPROM
    {kEepromAddressError, "EEPROM address error"},
    // pl: Błąd zapisu struktury do pamięci EEPROM
    {kEepromStructWriteError, "EEPROM structure write error"},
    // pl: Błąd odczytu struktury z pamięci EEPROM
    {kEepromStructReadError, "EEPROM structure read error"},
    // pl: Błędny typ struktury pamięci EEPROM
    {kEepromStructTypeError, "Wrong EEPROM structure type"},
    // pl: Błąd sumy kontrolnej w pamięci EEPROM
    {kEepromChecksumError, "EEPROM checksum error"},
    // pl: Błąd wtryskiwacza LPG 1 - Przekroczenie prądu
    {kInjector1Overcurrent, "LPG injector 1 fault - overcurrent"},
    // pl: Błąd wtryskiwacza LPG 2 - Przekroczenie prądu
    {kInjector2Overcurrent, "LPG injector 2 fault - overcurrent"},
    // pl: Błąd wtryskiwacza LPG 3 - Przekroczenie prądu
    {kInjector3Overcurrent, "LPG injector 3 fault - overcurrent"},
    // pl: Błąd wtryskiwacza LPG 4 - Przekroczenie prądu
    {kInjector4Overcurrent, "LPG injector 4 fault - overcurrent"},
    // pl: Błąd wtryskiwacza LPG 5 - Przekroczenie prądu
    {kInjector5Overcurrent, "LPG injector 5 fault - overcurrent"},
    // pl: Błąd wtryskiwacza LPG 6 - Przekroczenie prądu
    {kInjector6Overcurrent, "LPG injector 6 fault - overcurrent"},
    // pl: Błąd wtryskiwacza LPG 7 - Przekroczenie prądu
    {kInjector7Overcurrent, "LPG injector 7 fault - overcurrent"},
    // pl: Błąd wtryskiwacza LPG 8 - Przekroczenie prądu
    {kInjector8Overcurrent, "LPG injector 8 fault - overcurrent"},
    // pl: Brak sygnału RPM
    {kNoRpmSignal, "No RPM signal"},
    // pl: Błąd czujnika ciśnienia
    {kPressureSensorError, "Pressure sensor fault"},
    // pl: Błąd czujnika temperatury LPG
    {kLpgTempSensorError, "LPG temperature sensor fault"},
    // pl: Błąd czujnika temperatury ogrzewacza LPG
    {kHeaterTempSensorError, "LPG reducer temperature sensor fault"},
    // pl: Błąd - niskie napięcie zasilania sterownika.
    {kLowSupplyVoltage, "Error - controller supply voltage low."},
    // pl: Błąd czujnika temperatury wewnętrznej sterownika
    {kInternalTempSensorError, "Controller internal temperature sensor fault"},
    // pl: Błąd magistrali CAN
    {kCanBusError, "CAN bus error"},
    // pl:  lub
    {kOr, " or"},
    // pl: \r\n        Nierozpoznany kod błędu = 0x
    {kUnknownErrorCode, "\r\n        Unrecognised error code = 0x"},
    // pl: Nie można wczytać błędów urządzenia
    {kErrorCodesReadFailed, "Cannot read the controller error codes"},
    // pl: Nie można skasować błędów urządzenia
    {kErrorCodesClearFailed, "Cannot clear the controller error codes"},
    // pl: Ustal stabilne obroty
    {kHoldSteadyRpm, "Hold the engine at a steady speed"},
    // pl: Autokalibracja zakończona
    {kAutoCalibrationDone, "Auto-calibration finished"},
    // pl: Błąd - Nie powiodło się wczytanie ustawień z urządzenia!
    {kCalibReadFailed, "Error - Could not read the settings from the controller!"},
    // pl: Błąd - Nie powiodło się wpisanie ustawień do urządzenia!
    {kCalibWriteFailed, "Error - Could not write the settings to the controller!"},
    // pl: Błąd - Nie można przełączyć na benzynę!
    {kCalibPetrolSwitchFailed, "Error - Cannot switch to petrol!"},
    // pl: Błąd - Nie można przełączyć na LPG!
    {kCalibLpgSwitchFailed, "Error - Cannot switch to LPG!"},
    // pl: Błąd - Nie można pobrać czasu wtr. benzynowego!
    {kCalibPetrolTimeFailed, "Error - Cannot read the petrol injection time!"},
    // pl: Wyliczono zbyt małą poprawkę.
    {kCorrectionTooSmall, "The calculated correction is too small."},
    // pl: Poprawki powinny być z zakresu od 0.5ms do 2.5ms.
    {kCorrectionRange, "Corrections should be between 0.5ms and 2.5ms."},
    // pl: Należy zmienić wtryskiwacze na mniejsze.
    {kUseSmallerInjectors, "Change the injectors for smaller ones."},
    // pl: Należy zmienić wtryskiwacze na większe.
    {kUseLargerInjectors, "Change the injectors for larger ones."},
    // pl: Wyliczona poprawka: 
    {kComputedCorrection, "Calculated correction: "},
    // pl:  ms
    {kMsSuffix, " ms"},
    // pl:  nie mieści się w zalecanym zakresie od 0.5ms do 2.5ms.
    {kOutsideRecommendedRange, " is outside the recommended range of 0.5ms to 2.5ms."},
    // pl: Błąd procedury autoustawiania. Wszystkie wartości średnie zostały odrzucone
    {kAllAveragesRejected, "Auto-calibration error. All the average values were rejected"},
    // pl: Błąd wykonania procedury autoustawiania
    {kAutoSetupError, "Auto-calibration procedure error"},
    // pl: Wprowadź dodatnią liczbę
    {kEnterPositiveNumber, "Enter a positive number"},
    // pl: Nie powiodło się wpisanie mapy wtrysków do urządzenia!
    {kMapWriteFailed, "Could not write the injection map to the controller!"},
    // pl: Mapa wtrysków
    {kInjectionMapTitle, "Injection map"},
    // pl: Podciśnienie [kPa]
    {kVacuumAxis, "Vacuum [kPa]"},
    // pl: Błąd dodatkowego czujnika podciśnienia!\nMożliwe że jest niepodłączony.
    {kVacuumSensorError, "Additional vacuum (MAP) sensor error!\nIt may not be connected."},
    // pl: Benzyna
    {kPetrol, "Petrol"},
    // pl: LPG
    {kLpg, "LPG"},
    // pl: Poprawki
    {kCorrections, "Corrections"},
    // pl: Poprawki [%] dla czasów wtrysków
    {kTimeCorrectionsTitle, "Corrections [%] by injection time"},
    // pl: Błąd komunikacji
    {kCommunicationError, "Communication error"},
    // pl: BENZYNA
    {kPetrolCaps, "PETROL"},
    // pl: BŁĄD
    {kFault, "FAULT"},
    // pl: 1 cewka na 1 cylinder
    {kCoilPer1Cylinder, "1 coil per cylinder"},
    // pl: 1 cewka na 2 cylindry
    {kCoilPer2Cylinders, "1 coil per 2 cylinders"},
    // pl: 1 cewka na 3 cylindry
    {kCoilPer3Cylinders, "1 coil per 3 cylinders"},
    // pl: 1 cewka na 4 cylindry
    {kCoilPer4Cylinders, "1 coil per 4 cylinders"},
    // pl: 1 cewka na 5 cylindrów
    {kCoilPer5Cylinders, "1 coil per 5 cylinders"},
    // pl: 1 cewka na 6 cylindrów
    {kCoilPer6Cylinders, "1 coil per 6 cylinders"},
    // pl: 1 cewka na 8 cylindrów
    {kCoilPer8Cylinders, "1 coil per 8 cylinders"},
    // pl: Normalna
    {kBuzzerNormal, "Normal"},
    // pl: Rozszerzona
    {kBuzzerExtended, "Extended"},
    // pl: Pełna sekwencja
    {kFullSequential, "Fully sequential"},
    // pl: Półsekwencja
    {kHalfSequential, "Semi-sequential"},
    // pl: Niesekwencja
    {kNonSequential, "Non-sequential"},
    // pl: Czujnik ORBINA/AEB1050
    {kSensorOrbinaAeb1050, "ORBINA/AEB1050 sender"},
    // pl: Czujnik 90 ohm
    {kSensor90Ohm, "90 ohm sender"},
    // pl: Czujnik rezerwy
    {kSensorReserve, "Reserve sender"},
    // pl: Inny - wysoka rezystancja
    {kSensorOtherHigh, "Other - high resistance"},
    // pl: Inny - niska rezystancja
    {kSensorOtherLow, "Other - low resistance"},
    // pl: Napięciowy - CNG
    {kSensorVoltageCng, "Voltage output - CNG"},
    // pl: Nieprawidłowe wartości.
    {kInvalidValues, "Invalid values."},
    // pl: Powinny być wprowadzone w porządku rosnącym lub malejącym.
    {kValuesMustBeOrdered, "They must be entered in ascending or descending order."},
    // pl: Wersja sterownika
    {kFirmwareVersion, "Controller version"},
    // pl: Ilość wtryskiwaczy
    {kInjectorCount, "Number of injectors"},
    // pl: Data produkcji
    {kProductionDate, "Production date"},
    // pl: Czas pracy - benzyna
    {kPetrolWorkTime, "Running time - petrol"},
    // pl: Czas pracy - LPG
    {kLpgWorkTime, "Running time - LPG"},
    // pl: Wyłączony
    {kInspectionOff, "Off"},
    // pl: RPM x 1000
    {kRpmDial, "RPM x 1000"},
    // pl: T. LPG [C]
    {kGasTempDial, "LPG temp. [C]"},
    // pl: Ciśnienie [kPa]
    {kPressureDial, "Pressure [kPa]"},
    // pl: Brak dostępu do portu szeregowego. Dodaj użytkownika do grupy dialout (sudo usermod -aG dialout $USER) i zaloguj się ponownie.
    {kSerialAccessHint, "No access to the serial port. Add the user to the dialout group (sudo usermod -aG dialout $USER) and log in again."},
    // pl: Nie znaleziono sterownika.
    {kCliControllerNotFound, "No controller found."},
    // pl: Bez potwierdzenia opcją --yes odpowiedź brzmi: nie.
    {kCliQuestionRefused, "Without confirmation by --yes the answer is no."},
    // pl: Utracono połączenie ze sterownikiem.
    {kCliLinkLost, "Lost the link to the controller."},
    // pl: Połączenie ze sterownikiem przywrócone.
    {kCliReconnected, "Reconnected to the controller."},
    // pl: Sterownik nie podaje danych diagnostycznych na żywo.
    {kCliNoDiagnostics, "The controller does not deliver live diagnostics."},
    // pl: Nie można utworzyć pliku zapisu diagnostyki: 
    {kCliRecordFileFailed, "Cannot create the diagnostics recording file: "},
    // pl: Nie można uruchomić symulowanego sterownika: 
    {kCliSimulatorFailed, "Cannot start the simulated controller: "},
    // pl: Nieznany klucz ustawień: 
    {kCliUnknownKey, "Unknown settings key: "},
    // pl: Brak błędów urządzenia.
    {kCliNoErrors, "No controller errors."},
    // pl: Numer seryjny
    {kCliSerialNumber, "Serial number"},
    // pl: Diagnostyka na żywo
    {kCliLiveDiagnostics, "Live diagnostics"},
    // pl: Port szeregowy
    {kCliSerialPort, "Serial port"},
    // pl: tak
    {kCliYes, "yes"},
    // pl: nie
    {kCliNo, "no"},
    // pl: Tryb demonstracyjny
    {kCliDemoMode, "Demonstration mode"},
    // pl: Proszę czekać...
    {kPleaseWait, "Please wait..."},
    // pl: Nie można otworzyć dokumentacji.
    {kCannotOpenDocumentation, "Cannot open the documentation."},
    // pl: Tak
    {kYes, "Yes"},
    // pl: Nie
    {kNo, "No"},
    // pl: Anuluj
    {kCancel, "Cancel"},
    // pl: OK
    {kOk, "OK"},
    // pl: Wersja
    {kVersion, "Version"},
    // pl: Program do konfiguracji i diagnostyki sterownika sekwencyjnego wtrysku gazu.
    {kAboutProgram, "Configuration and diagnostic program for the sequential gas injection controller."},
    // pl: DEMO
    {kDemo, "DEMO"},
    // pl: Nie wczytano pliku firmware
    {kFwStatusEmpty, "No firmware file has been read"},
    // pl: Plik firmware jest poprawny
    {kFwStatusOk, "The firmware file is valid"},
    // pl: Nie można otworzyć pliku firmware
    {kFwStatusCannotOpen, "Cannot open the firmware file"},
    // pl: Plik firmware jest za krótki (niepełny nagłówek)
    {kFwStatusShortHeader, "The firmware file is too short (incomplete header)"},
    // pl: Zapowiedziana długość danych przekracza 90112 bajtów
    {kFwStatusTooLong, "The announced data length exceeds 90112 bytes"},
    // pl: Plik firmware zawiera mniej danych niż zapowiada nagłówek
    {kFwStatusShortPayload, "The firmware file holds less data than its header announces"},
    // pl: Plik firmware zawiera za mało danych
    {kFwStatusTooShort, "The firmware file holds too little data"},
    // pl: Błędna suma kontrolna pliku firmware
    {kFwStatusBadCheck, "Wrong check value of the firmware file"},
    // pl: Nieobsługiwany znacznik formatu pliku firmware
    {kFwFormatUnsupported, "Unsupported format mark of the firmware file"},
    // pl: Plik firmware
    {kCliFirmwareFile, "Firmware file"},
    // pl: Wersja pliku firmware
    {kCliImageVersion, "Firmware file version"},
    // pl: Rodzina urządzeń
    {kCliDeviceFamily, "Device family"},
    // pl: Znacznik formatu
    {kCliFormatMark, "Format mark"},
    // pl: Opis
    {kCliFreeText, "Description"},
    // pl: Długość danych
    {kCliPayloadLength, "Data length"},
    // pl: Rozmiar obrazu
    {kCliImageSize, "Image size"},
    // pl: Liczba stron
    {kCliPageCount, "Pages"},
    // pl: Zapisana suma kontrolna
    {kCliStoredCheck, "Stored check value"},
    // pl: Obliczona suma kontrolna
    {kCliComputedCheck, "Computed check value"},
    // pl: Stan pliku
    {kCliFileState, "File state"},
    // pl: Firmware sterownika został zaktualizowany.
    {kCliFirmwareUpdated, "The controller firmware has been updated."},

    // Map creation and the time-correction curve
    // pl: Nie można odczytać pliku zapisu diagnostyki: 
    {kCliRecordingUnreadable, "Cannot read the diagnostics recording file: "},
    // pl: To nie jest plik zapisu diagnostyki: 
    {kCliNotARecording, "This is not a diagnostics recording file: "},
    // pl: Zapis nie zawiera przedziału podciśnienia z danymi na obu paliwach: korekty są zerowe.
    {kCliNoMapData, "The recording holds no vacuum range with data on both fuels: the corrections are zero."},
    // Settings groups read from the controller
    // pl: Nie odczytano ze sterownika grup ustawień: 
    {kSettingsGroupsNotRead, "Settings groups not read from the controller: "},
    // pl: Nic nie zapisano: nie można odczytać ze sterownika grup ustawień, które zapis musi zachować: 
    {kKeptGroupsNotRead, "Nothing was written: the settings groups the write must keep could not be read from the controller: "},
    // Settings screen and q385ctl set
    // pl: Wartość spoza listy: 
    {kCliValueNotOffered, "Value not offered: "},
    // pl: Dozwolone wartości: 
    {kCliOfferedValues, "Values offered: "},
    // Auto-calibration: restoring the emulator delay, q385ctl calibrate and adjust
    // pl: Nie udało się przywrócić opóźnienia emulatora w sterowniku - sprawdź ustawienia!
    {kCalibDelayRestoreFailed, "The emulator delay could not be restored in the controller - check the settings!"},
    // pl: Autokalibracja: silnik rozgrzany, stabilne wolne obroty. Sterownik zostanie kilka razy przełączony między benzyną a LPG, a wyliczona poprawka zostanie wpisana do wszystkich cylindrów. Aby rozpocząć, dodaj --yes.
    {kCliCalibrateExplain, "Auto-calibration: the engine must be warm and idle steadily. The controller will be switched between petrol and LPG several times and the computed correction written to every cylinder. Add --yes to start."},
    // pl: Autokalibracja w toku
    {kCliCalibrating, "Auto-calibration running"},
    // pl: Poprawka końcowa (ms)
    {kCliFinalCorrection, "Final correction (ms)"},
    // pl: Autokalibracja przerwana
    {kCliCalibrateStopped, "Auto-calibration stopped"},
    // pl: Poprawki cylindrów (ms)
    {kCliMainCorrections, "Cylinder corrections (ms)"},
    // Workshop screens: fuel-level sensor, device information, service tools, installer password
    // pl: Sterownik nie ma zapisanych danych montażowych.
    {kNoMountData, "The controller holds no installation data."},
    // pl: Silnik nie pracuje na LPG: wtryskiwacze można przełączać tylko podczas pracy na LPG.
    {kNotOnGasNoChange, "The engine is not running on LPG: injectors can be switched only while it runs on LPG."},
    // pl: Cylinder nr
    {kCylinder, "Cylinder no."},
    // pl: Nieprawidłowe hasło.
    {kWrongPassword, "Wrong password."},
    // pl: Nowe hasło:
    {kNewPasswordPrompt, "New password:"},
    // pl: Powtórz nowe hasło:
    {kRepeatPasswordPrompt, "Repeat the new password:"},
    // pl: Hasła nie są zgodne.
    {kPasswordsDiffer, "The passwords do not match."},
    // pl: Hasło musi mieć od 4 do 64 znaków i nie może zawierać znaków sterujących.
    {kPasswordRules, "The password must have 4 to 64 characters and no control characters."},
    // pl: Hasło instalatora zostało zmienione.
    {kPasswordChanged, "The installer password has been changed."},
    // pl: Nie można zapisać hasła w konfiguracji programu.
    {kPasswordSaveFailed, "The password cannot be saved in the program's configuration."},
    // pl: Czy zaprogramować sterownik tym plikiem?
    {kFirmwareConfirm, "Program the controller with this file?"},
    // pl: Wysłane strony:
    {kFwPagesSent, "Pages sent:"},
    // Settings backups, restore and comparison
    // pl: Nic nie zapisano: bez wszystkich ustawień odczytanych ze sterownika nie można zrobić kopii zapasowej. Nie odczytano grup: 
    {kBackupSettingsNotRead, "Nothing was written: without all settings read from the controller no backup can be made. Groups not read: "},
    // pl: Nic nie zapisano: nie można zapisać kopii zapasowej ustawień: 
    {kBackupWriteFailed, "Nothing was written: the settings backup cannot be saved: "},
    // pl: Nie można utworzyć katalogu kopii zapasowych; zapis odbędzie się bez kopii: 
    {kBackupNoDirectory, "The backups folder cannot be created; writing goes on without a backup: "},
    // pl: Czy wpisać do sterownika kopię ustawień z 
    {kRestoreBackupQuestion, "Write the settings backup of this date to the controller: "},
    // pl: Przywróć kopię ustawień...
    {kRestoreBackupMenu, "Restore settings backup..."},
    // pl: Przywróć kopię ustawień
    {kRestoreBackupTitle, "Restore settings backup"},
    // pl: Data i godzina
    {kRestoreBackupDate, "Date and time"},
    // pl: Różne ustawienia
    {kRestoreBackupDifferences, "Settings that differ"},
    // pl: Brak kopii zapasowych ustawień tego sterownika.
    {kRestoreBackupNone, "There are no settings backups of this controller."},
    // pl: Przywróć
    {kRestoreBackupButton, "Restore"},
    // pl: nieczytelna
    {kRestoreBackupUnreadable, "unreadable"},
    // Live chart, recording and replay
    // pl: Pominięte uszkodzone wiersze zapisu: 
    // en: Damaged recording lines skipped: 
    {kReplayDamagedLines, "Damaged recording lines skipped: "},
    // pl: Plik nie zawiera żadnej próbki diagnostyki: 
    // en: The file holds no diagnostics sample: 
    {kReplayNoSamples, "The file holds no diagnostics sample: "},
    // pl: Trwa odtwarzanie zapisu diagnostyki: polecenia dla sterownika są niedostępne. Zakończ odtwarzanie, aby połączyć się ze sterownikiem.
    // en: A diagnostics recording is being replayed: commands to the controller are not available. End the replay to connect to the controller.
    {kReplayRefused, "A diagnostics recording is being replayed: commands to the controller are not available. End the replay to connect to the controller."},
    // pl: Rozpocznij zapis diagnostyki...
    // en: Start diagnostics recording...
    {kRecordStart, "Start diagnostics recording..."},
    // pl: Zakończ zapis diagnostyki
    // en: Stop diagnostics recording
    {kRecordStop, "Stop diagnostics recording"},
    // pl: Odtwórz zapis diagnostyki...
    // en: Replay a diagnostics recording...
    {kReplayOpen, "Replay a diagnostics recording..."},
    // pl: Zakończ odtwarzanie
    // en: End replay
    {kReplayLeave, "End replay"},
    // pl: ZAPIS
    // en: REC
    {kRecordingIndicator, "REC"},
    // pl: ODTWARZANIE
    // en: REPLAY
    {kReplayIndicator, "REPLAY"},
    // pl: Wykres
    // en: Chart
    {kChartCaption, "Chart"},
    // pl: Pauza
    // en: Pause
    {kChartPause, "Pause"},
    // pl: Wznów
    // en: Resume
    {kChartResume, "Resume"},
    // pl: Zapisy diagnostyki
    // en: Diagnostics recordings
    {kRecordingFilter, "Diagnostics recordings"},
    // pl: Zapis diagnostyki wymaga połączenia ze sterownikiem.
    // en: Recording needs a connection to the controller.
    {kRecordNeedsLink, "Recording needs a connection to the controller."},
    // Failure state
    // pl: Przesłane strony firmware: 
    {kFlashStatePages, "Firmware pages sent: "},
    // pl: Sterownik jest w trybie programowania i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    {kFlashStateInLoader, "The controller is in programming mode and will not run the car until a flash completes."},
    // pl: Sterownik mógł pozostać w trybie programowania; wtedy nie odpowiada i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    {kFlashStateMaybeInLoader, "The controller may have stayed in programming mode; it then does not answer and will not run the car until a flash completes."},
    // pl: Aby dokończyć programowanie, uruchom: 
    {kFlashRecoverCommand, "To complete the programming, run: "},
    // pl: Aby dokończyć programowanie, wybierz ponownie aktualizację firmware na ekranie informacji o urządzeniu: program zaproponuje zaprogramowanie sterownika w trybie programowania.
    {kFlashRecoverWindow, "To complete the programming, choose the firmware update again on the device information screen: the program will offer to program the controller in programming mode."},
    // pl: Sterownik nie odpowiada. Jeśli aktualizacja firmware została przerwana, czeka on w trybie programowania.\nCzy zaprogramować go od nowa całym plikiem firmware przez port 
    {kFlashRecoverQuestion, "The controller does not answer. If a firmware update was interrupted, it is waiting in programming mode.\nProgram it again with the whole firmware file through port "},
    // pl: Żaden sterownik w trybie programowania nie odpowiada na porcie 
    {kFlashRecoverNoAnswer, "No controller in programming mode answers on port "},
    // pl: Zapisane grupy ustawień: 
    {kWriteStateWritten, "Settings groups written: "},
    // pl: Niezapisane grupy ustawień: 
    {kWriteStateNotWritten, "Settings groups not written: "},
    // pl: Nic nie zostało zapisane: sterownik ma nadal swoje dotychczasowe ustawienia.
    {kWriteStateNothing, "Nothing was written: the controller still holds its previous settings."},
    // pl: Sterownik ma teraz część nowych i część dotychczasowych ustawień. Ponowny zapis tego samego pliku dokończy zmianę.
    {kWriteStateAgainFile, "The controller now holds some new and some previous settings. Writing the same file again completes the change."},
    // pl: Sterownik ma teraz część fabrycznych i część dotychczasowych ustawień. Ponowne przywrócenie ustawień fabrycznych dokończy zmianę.
    {kWriteStateAgainFactory, "The controller now holds some factory and some previous settings. Restoring the factory settings again completes the change."},
    // pl: Wszystkie grupy zostały zapisane, ale sterownik nie potwierdził ponownego uruchomienia; nowe ustawienia zaczną działać po jego ponownym uruchomieniu.
    {kWriteStateRestartFailed, "All groups were written, but the controller did not confirm its restart; the new settings take effect once it restarts."},
    // Bad input: settings and language files, output files, standard output
    // pl: Nie podano nazwy pliku.
    // en: No file name was given.
    {kFileNoName, "No file name was given."},
    // pl: to nie jest zwykły plik
    // en: not a regular file
    {kFileNotRegular, "not a regular file"},
    // pl: plik jest za duży
    // en: the file is too large
    {kFileTooLarge, "the file is too large"},
    // pl: Wartość w pliku ustawień nie jest liczbą
    // en: A value in the settings file is not a number
    {kSettingsValueNotNumber, "A value in the settings file is not a number"},
    // pl: Wartość w pliku ustawień jest poza zakresem
    // en: A value in the settings file is out of range
    {kSettingsValueOutOfRange, "A value in the settings file is out of range"},
    // pl: wiersz
    // en: line
    {kSettingsFileLine, "line"},
    // pl: liczba całkowita
    // en: a whole number
    {kSettingsWholeNumber, "a whole number"},
    // pl: Nie można zapisać wyników na standardowe wyjście: 
    // en: Cannot write the output to standard output: 
    {kStdoutWriteFailed, "Cannot write the output to standard output: "},
    // pl: Nie można zapisać pliku zapisu diagnostyki: 
    // en: Cannot write the diagnostics recording file: 
    {kRecordingWriteFailed, "Cannot write the diagnostics recording file: "},
    // pl: Zapisane dotąd próbki pozostały w pliku: 
    // en: The samples recorded so far are kept in the file: 
    {kRecordingPartKept, "The samples recorded so far are kept in the file: "},
    // pl: Utracono połączenie ze sterownikiem podczas odczytu ustawień.
    // en: The connection to the controller was lost while reading the settings.
    {kCliLinkLostDuringRead, "The connection to the controller was lost while reading the settings."},
    {kMapCheckValueWrong, "The injection map in the controller does not match its check value: writing it was cut short. The backup keeps the map as the controller holds it now (marked damaged), and writing a settings file or the factory settings writes it anew."},
    {kWriteStateMapCut, "Writing the injection map was cut short: the map in the controller may not match its check value. Writing again keeps it in the backup as the controller holds it (marked damaged) and writes the map anew."},
    {kFlashRecoverControllerAnswers, "The controller answers normally, so it is not in programming mode; nothing was programmed. A plain update changes its firmware (q385ctl flash FILE, without --recover). Port: "},
    // pl: Port jest zajęty przez inny program: 
    // en: The port is in use by another program: 
    {kPortBusy, "The port is in use by another program: "},
    // pl: Zamknij program, który używa portu, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: Close the program that uses the port, or wait until it has finished, and try again.
    {kPortBusyWayOut, "Close the program that uses the port, or wait until it has finished, and try again."},
    // pl: Sprawdzone porty: 
    // en: Ports tried: 
    {kCliPortsTried, "Ports tried: "},
    // pl: Nie ma żadnego portu szeregowego do sprawdzenia (podaj go opcją --port).
    // en: There is no serial port to try (name one with --port).
    {kCliNoPortsToTry, "There is no serial port to try (name one with --port)."},
    // pl: Sprawdź, czy kabel diagnostyczny jest podłączony do sterownika i do komputera, czy zapłon jest włączony i czy użytkownik należy do grupy dialout (sudo usermod -aG dialout $USER, potem zaloguj się ponownie).
    // en: Check that the diagnostic cable is connected to the controller and to the computer, that the ignition is on and that the user is in the dialout group (sudo usermod -aG dialout $USER, then log in again).
    {kCliControllerCheck, "Check that the diagnostic cable is connected to the controller and to the computer, that the ignition is on and that the user is in the dialout group (sudo usermod -aG dialout $USER, then log in again)."},
    // pl: Sterownik przechowuje inną wartość niż wybrana: 
    // en: The controller holds another value than the one chosen: 
    {kSetHeldOtherValue, "The controller holds another value than the one chosen: "},
    // pl: Wartość została zapisana, ale nie udało się jej odczytać ze sterownika; sprawdź połączenie i odczytaj ustawienia ponownie: 
    // en: The value was written, but it could not be read back from the controller; check the connection and read the settings again: 
    {kSetNotReadBack, "The value was written, but it could not be read back from the controller; check the connection and read the settings again: "},
    // pl: Ta wartość nie jest dostępna dla czujnika temperatury ustawionego w sterowniku; nic nie zostało zapisane: 
    // en: This value is not available for the temperature sensor set in the controller; nothing was written: 
    {kSetNotOfferedForSensor, "This value is not available for the temperature sensor set in the controller; nothing was written: "},
    // pl: Sterownik nie przechowuje tego ustawienia: 
    {kSettingNotKept, "The controller does not keep this setting: "},
    // pl: To ustawienie wymaga oprogramowania sterownika w wersji 2.0 lub nowszej; wersja sterownika: 
    {kSettingNeedsFirmware2, "This setting needs controller firmware 2.0 or later; the controller's version: "},
    // pl: Sterownik ma już zapisane dane montażowe zakładu: 
    {kMountDataLocked, "The controller already holds the installation data of the workshop: "},
    // pl: Nazwę zakładu można zmienić dopiero po skasowaniu danych montażowych hasłem instalatora (install-data clear).
    {kMountDataClearFirst, "The workshop name can be changed only after the installation data have been cleared with the installer password (install-data clear)."},
    // pl: Podaj obecne hasło instalatora:
    {kCurrentPasswordPrompt, "Enter the current installer password:"},
    // pl: Nie można odczytać pliku konfiguracji programu: 
    {kConfigUnreadable, "The program's configuration file cannot be read: "},
    // pl: Plik pozostał bez zmian i hasło instalatora nie może zostać sprawdzone. Napraw lub usuń ten plik; po usunięciu obowiązuje znowu hasło producenta, a nazwa zakładu i ostatni port zostają zapomniane.
    {kConfigUnreadableWayOut, "The file was left as it is, and the installer password cannot be checked. Repair or remove the file; once it is removed the maker's password applies again, and the workshop name and the last port are forgotten."},
    // pl: plik jest uszkodzony
    {kFileDamaged, "the file is damaged"},
    // pl: zapisane hasło instalatora jest uszkodzone
    {kPasswordValueDamaged, "the stored installer password is damaged"},
    // pl: Silnik nie pracuje: sterownik nie podaje obrotów ani czasów wtrysku. Uruchom silnik, rozgrzej go i pozostaw na wolnych obrotach, a potem uruchom kalibrację ponownie.
    {kCalibEngineStopped, "The engine is not running: the controller reports no engine speed and no injection times. Start the engine, let it warm up and idle, then start the calibration again."},
    // pl: Poprawka nie jest liczbą: 
    {kCorrectionNotNumber, "The correction is not a number: "},
    // pl: Poprawka musi mieścić się w zakresie -3.00 … 6.00 ms: 
    {kCorrectionOutOfRange, "The correction must be within -3.00 … 6.00 ms: "},
    // pl: Nieznane polecenie: 
    {kCliUnknownCommand, "Unknown command: "},
    // pl: Nieznana opcja: 
    {kCliUnknownOption, "Unknown option: "},
    // pl: Brak wartości dla: 
    {kCliMissingValue, "A value is missing for: "},
    // pl: Nie podano polecenia.
    {kCliNoCommand, "No command given."},
    // pl: Polecenia i opcje opisuje: q385ctl --help
    {kCliSeeHelp, "The commands and options are described by: q385ctl --help"},
    // pl: Nie można zapisać śladu łącza do pliku: 
    // en: Cannot write the line trace to the file: 
    {kTraceFileFailed, "Cannot write the line trace to the file: "},
    // pl: Tego nie można teraz przerwać; kończę.
    // en: This cannot be stopped now; finishing.
    {kCannotStopNow, "This cannot be stopped now; finishing."},
    // pl: Plik firmware jest przeznaczony dla innej rodziny sterowników. Rodzina pliku: 
    // en: The firmware file is meant for another controller family. The file's family: 
    {kFirmwareWrongFamily, "The firmware file is meant for another controller family. The file's family: "},
    // pl: Rodzina sterownika: 
    // en: The controller's family: 
    {kFirmwareControllerFamily, "The controller's family: "},
    // pl: Plik języka jest uszkodzony lub nie można go odczytać; teksty są wyświetlane po polsku: 
    // en: The language file is damaged or cannot be read; texts are shown in Polish: 
    {kLangFileDamaged, "The language file is damaged or cannot be read; texts are shown in Polish: "},
    // pl: Kalibracja przerwana: sterownik zachował poprawkę z pierwszego przebiegu: 
    // en: Calibration stopped: the controller keeps the correction of the first pass: 
    {kCalibStoppedFirstPass, "Calibration stopped: the controller keeps the correction of the first pass: "},
    // pl: Nie ma ekranu: okno q385 potrzebuje wyświetlacza (DISPLAY lub WAYLAND_DISPLAY). Bez niego te same prace wykonuje q385ctl w wierszu poleceń, a q385 --screenshots KATALOG zapisuje obrazy ekranów.
    // en: No display: the q385 window needs one (DISPLAY or WAYLAND_DISPLAY). Without it, q385ctl does the same work on the command line, and q385 --screenshots DIRECTORY saves pictures of the screens.
    {kNoDisplay, "No display: the q385 window needs one (DISPLAY or WAYLAND_DISPLAY). Without it, q385ctl does the same work on the command line, and q385 --screenshots DIRECTORY saves pictures of the screens."},
    // pl: Baza warsztatu nie zapisuje tej pracy ze sterownikiem: 
    // en: The workshop database is not recording this work with the controller: 
    {kWorkshopNotRecorded, "The workshop database is not recording this work with the controller: "},
    // pl: Praca ze sterownikiem trwa dalej; wpisy zapisane w bazie wcześniej pozostają bez zmian. Zwolnij miejsce na dysku lub popraw uprawnienia albo wskaż inny plik bazy opcją --db.
    // en: Work with the controller goes on; the entries recorded earlier stay as they were. Free disk space or fix the permissions, or name another database file with --db.
    {kWorkshopNotRecordedWayOut, "Work with the controller goes on; the entries recorded earlier stay as they were. Free disk space or fix the permissions, or name another database file with --db."},
    // pl: Baza warsztatu była do końca pracy zajęta przez inny program, więc zdarzenia tej pracy ze sterownikiem nie zostały w niej zapisane: 
    {kWorkshopBusyEventsLost, "The workshop database was held by another program until the end of the work, so the events of this work with the controller were not recorded in it: "},
    // pl: Praca ze sterownikiem nie zależy od bazy. Zamknij inny program, który używa bazy warsztatu, zanim zaczniesz następną pracę.
    {kWorkshopBusyEventsLostWayOut, "The work with the controller does not depend on the database. Close the other program that uses the workshop database before you start the next work."},
    // pl: plik bazy lub jej katalog jest tylko do odczytu
    // en: the database file or its folder is read-only
    {kWorkshopReadOnly, "the database file or its folder is read-only"},
    // pl: brak miejsca na dysku
    // en: the disk is full
    {kWorkshopFull, "the disk is full"},
    // pl: plik bazy jest uszkodzony
    // en: the database file is damaged
    {kWorkshopDamaged, "the database file is damaged"},
    // pl: baza jest zajęta przez inny program
    // en: another program holds the database
    {kWorkshopBusy, "another program holds the database"},
    // pl: nie można otworzyć pliku bazy
    // en: the database file cannot be opened
    {kWorkshopCannotOpen, "the database file cannot be opened"},
    // pl: Plik bazy warsztatu był uszkodzony i został przeniesiony (nie usunięty) do: 
    // en: The workshop database file was damaged and has been moved (not deleted) to: 
    {kWorkshopMovedAside, "The workshop database file was damaged and has been moved (not deleted) to: "},
    // pl: Rozpoczęto nową bazę warsztatu; praca ze sterownikiem trwa dalej i jest w niej zapisywana.
    // en: A new workshop database was started; work with the controller goes on and is recorded in it.
    {kWorkshopNewStarted, "A new workshop database was started; work with the controller goes on and is recorded in it."},
    // pl: Numer VIN musi mieć 17 znaków: cyfry i litery A–Z bez I, O i Q: 
    // en: A VIN has 17 characters: digits and the letters A–Z without I, O and Q: 
    {kVinInvalid, "A VIN has 17 characters: digits and the letters A–Z without I, O and Q: "},
    // pl: Podaj co najmniej jedną daną pojazdu: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    // en: Give at least one vehicle detail: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    {kVehicleNothingToSet, "Give at least one vehicle detail: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone."},
    // pl: Zapisano pojazd sterownika: 
    // en: Vehicle of the controller saved: 
    {kVehicleSaved, "Vehicle of the controller saved: "},
    // pl: Do tego sterownika nie przypisano pojazdu: 
    // en: No vehicle is attached to this controller: 
    {kVehicleNone, "No vehicle is attached to this controller: "},
    // pl: Usunięto właściciela i telefon pojazdu sterownika: 
    // en: Owner and phone erased from the vehicle of controller: 
    {kVehicleForgotten, "Owner and phone erased from the vehicle of controller: "},
    // pl: Żaden pojazd w bazie warsztatu nie pasuje do: 
    // en: No vehicle in the workshop database matches: 
    {kVehicleNoMatch, "No vehicle in the workshop database matches: "},
    // pl: Nie zapisano pojazdu w bazie warsztatu: 
    // en: The vehicle was not saved in the workshop database: 
    {kVehicleNotSaved, "The vehicle was not saved in the workshop database: "},
    // pl: Brak wizyt w bazie warsztatu.
    // en: No visits in the workshop database.
    {kWorkshopNoVisits, "No visits in the workshop database."},
    // pl: Baza warsztatu jeszcze nie istnieje: 
    // en: The workshop database does not exist yet: 
    {kWorkshopDbMissing, "The workshop database does not exist yet: "},
    // pl: Nie można odczytać bazy warsztatu: 
    // en: The workshop database cannot be read: 
    {kWorkshopDbUnreadable, "The workshop database cannot be read: "},
    // pl: Ta wizyta nie ma kopii ustawień w bazie warsztatu: 
    // en: This visit has no settings backup in the workshop database: 
    {kWorkshopVisitNoBackup, "This visit has no settings backup in the workshop database: "},
    // pl: Baza warsztatu jest spójna: 
    // en: The workshop database is sound: 
    {kWorkshopCheckOk, "The workshop database is sound: "},
    // pl: Baza warsztatu jest uszkodzona: 
    // en: The workshop database is damaged: 
    {kWorkshopCheckFailed, "The workshop database is damaged: "},
    // pl: Kopia bazy warsztatu zapisana: 
    // en: Copy of the workshop database written: 
    {kWorkshopCopied, "Copy of the workshop database written: "},
    // pl: Nie można zapisać kopii bazy warsztatu; plik docelowy pozostał bez zmian: 
    // en: The copy of the workshop database cannot be written; the target file is unchanged: 
    {kWorkshopCopyFailed, "The copy of the workshop database cannot be written; the target file is unchanged: "},
    // pl: Kopie ustawień w bazie warsztatu:
    // en: Settings backups in the workshop database:
    {kWorkshopBackupsHeader, "Settings backups in the workshop database:"},
    // pl: Baza warsztatu nie ma ustawień tego sterownika z pełnego odczytu; podłącz sterownik i utwórz raport bez QUERY: 
    // en: The workshop database holds no settings of a full read of this controller; connect it and make the report without QUERY: 
    {kWorkshopNoSnapshot, "The workshop database holds no settings of a full read of this controller; connect it and make the report without QUERY: "},
    // pl: Nie sprawdzono bazy warsztatu: 
    // en: The workshop database was not checked: 
    {kWorkshopNotChecked, "The workshop database was not checked: "},
    // pl: trzyma ją inny program
    // en: another program holds it
    {kWorkshopHeldBy, "another program holds it"},
    // pl: utworzyła ją nowsza wersja programu: schemat 
    // en: made by a newer version of the program: schema 
    {kWorkshopNewerSchema, "made by a newer version of the program: schema "},
    // pl: , ten program zna 
    // en: , this program knows 
    {kWorkshopSchemaKnown, ", this program knows "},
    // pl: to potok nazwany (FIFO), nie zwykły plik
    // en: a named pipe (FIFO), not a regular file
    {kWorkshopIsFifo, "a named pipe (FIFO), not a regular file"},
    // pl: to katalog, nie zwykły plik
    // en: a directory, not a regular file
    {kWorkshopIsDirectory, "a directory, not a regular file"},
    // pl: to plik urządzenia, nie zwykły plik
    // en: a device, not a regular file
    {kWorkshopIsDevice, "a device, not a regular file"},
    // pl: to nie jest baza warsztatu (ani plik SQLite)
    // en: not a workshop database (not an SQLite file)
    {kWorkshopNotSqlite, "not a workshop database (not an SQLite file)"},
    // pl: to nie jest baza warsztatu (to plik SQLite innego programu)
    // en: not a workshop database (another program's SQLite file)
    {kWorkshopOtherSqlite, "not a workshop database (another program's SQLite file)"},
    // pl: to nie jest baza warsztatu (plik SQLite bez jej oznaczenia, którego nie da się odczytać)
    // en: not a workshop database (an SQLite file without its mark that cannot be read)
    {kWorkshopUnreadableSqlite, "not a workshop database (an SQLite file without its mark that cannot be read)"},
    // pl: Praca ze sterownikiem trwa dalej. 
    // en: Work with the controller goes on. 
    {kWorkshopWorkGoesOn, "Work with the controller goes on. "},
    // pl: Wpisy zapisane wcześniej pozostają bez zmian. Zamknij drugi program, który używa pliku bazy, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: The entries recorded earlier stay as they were. Close the other program that uses the database file, or wait until it has finished, and try again.
    {kWorkshopBusyAdvice, "The entries recorded earlier stay as they were. Close the other program that uses the database file, or wait until it has finished, and try again."},
    // pl: Plik pozostał bez zmian. Użyj nowszej wersji programu albo wskaż inny plik bazy opcją --db.
    // en: The file was left unchanged. Use the newer version of the program, or name another database file with --db.
    {kWorkshopNewerAdvice, "The file was left unchanged. Use the newer version of the program, or name another database file with --db."},
    // pl: Plik pozostał bez zmian. Wskaż plik bazy warsztatu opcją --db albo przenieś ten plik w inne miejsce.
    // en: The file was left unchanged. Name the workshop database file with --db, or move this file out of the way.
    {kWorkshopNotOursAdvice, "The file was left unchanged. Name the workshop database file with --db, or move this file out of the way."},
    // pl: Popraw uprawnienia lub ścieżkę albo wskaż inny plik bazy opcją --db.
    // en: Fix the permissions or the path, or name another database file with --db.
    {kWorkshopCannotOpenAdvice, "Fix the permissions or the path, or name another database file with --db."},
    // pl: Nie usuwaj tego pliku: odłóż go na bok i, jeśli ją masz, wstaw w jego miejsce kopię zrobioną wcześniej poleceniem workshop backup.
    // en: Do not delete this file: put it aside and, if you have one, put a copy made earlier with workshop backup in its place.
    {kWorkshopDamagedAdvice, "Do not delete this file: put it aside and, if you have one, put a copy made earlier with workshop backup in its place."},
    // pl: Kopia ustawień z wizyty 
    // en: The settings backup of visit 
    {kBackupAltered, "The settings backup of visit "},
    // pl:  zmieniła się od chwili zapisania: SHA-256 zapisany 
    // en:  has changed since it was kept: SHA-256 kept 
    {kBackupAlteredKept, " has changed since it was kept: SHA-256 kept "},
    // pl: , obecny 
    // en: , now 
    {kBackupAlteredNow, ", now "},
    // pl: Nic nie wpisano do sterownika; wybierz inną kopię.
    // en: Nothing was written to the controller; choose another backup.
    {kBackupAlteredNothing, "Nothing was written to the controller; choose another backup."},
    // pl: zmieniona
    // en: changed
    {kRestoreBackupAltered, "changed"},
    // pl: Raport z montażu instalacji gazowej
    {kReportTitle, "Gas installation report"},
    // pl: Zakład
    {kReportWorkshop, "Workshop"},
    // pl: Instalator
    {kReportInstaller, "Installer"},
    // pl: Data raportu
    {kReportDate, "Report date"},
    // pl: Pojazd
    {kReportVehicle, "Vehicle"},
    // pl: Nr rejestracyjny
    {kReportPlate, "Registration plate"},
    // pl: Numer VIN
    {kReportVin, "VIN number"},
    // pl: Marka i model
    {kReportMakeModel, "Make and model"},
    // pl: Silnik [cm3]
    {kReportEngine, "Engine [cm3]"},
    // pl: Rok produkcji
    {kReportYear, "Year"},
    // pl: Przebieg [km]
    {kReportOdometer, "Odometer [km]"},
    // pl: Właściciel
    {kReportOwner, "Owner"},
    // pl: Telefon
    {kReportPhone, "Phone"},
    // pl: Sterownik
    {kReportController, "Controller"},
    // pl: Dane montażowe
    {kReportInstallation, "Installation data"},
    // pl: Data montażu instalacji
    {kReportMountDate, "Installation date"},
    // pl: Montował
    {kReportMountName, "Installed by"},
    // pl: Dysze wtryskiwaczy gazowych [mm]
    {kReportInjectorSize, "Gas injector nozzles [mm]"},
    // pl: Pojemność skokowa [cm3]
    {kReportEngineCapacity, "Engine capacity [cm3]"},
    // pl: Ustawienia główne
    {kReportMainSettings, "Main settings"},
    // pl: Poprawki i kalibracja
    {kReportCorrections, "Corrections and calibration"},
    // pl: Ostatnia kalibracja
    {kReportLastCalibration, "Last calibration"},
    // pl: brak danych
    {kReportNotKnown, "not known"},
    // pl: Mapa wtrysku [%]
    {kReportMap, "Injection map [%]"},
    // pl: Obroty silnika [obr/min]
    {kReportAxisRpm, "Engine speed [rpm]"},
    // pl: Czas wtrysku benzyny [ms]
    {kReportAxisPetrol, "Petrol injection time [ms]"},
    // pl: Błędy przy ostatnim odczycie
    {kReportErrors, "Errors at the last read"},
    // pl: Nie odczytano
    {kReportErrorsNotRead, "Not read"},
    // pl: Przerwana praca przy sterowniku
    {kReportUnfinished, "Interrupted work on the controller"},
    // pl: rozpoczęto i nie zakończono; odczytaj sterownik i powtórz tę pracę
    {kReportUnfinishedLine, "started and not finished; read the controller and do this work again"},
    // pl: Następny przegląd instalacji
    {kReportNextInspection, "Next inspection of the installation"},
    // pl: h jazdy na LPG
    {kReportHoursOnGas, "h of driving on LPG"},
    // pl: Podpis instalatora
    {kReportSignature, "Installer's signature"},
    // pl: Nie można zapisać raportu: 
    {kReportWriteFailed, "The report cannot be written: "},
    // pl: Plik raportu nie został utworzony ani zmieniony; sprawdź katalog i wolne miejsce, a potem utwórz raport ponownie.
    {kReportFileUnchanged, "The report file was neither created nor changed; check the directory and the free space, then make the report again."},
    // pl: Raport zapisuje się do pliku .pdf lub .html: 
    {kReportBadExtension, "The report is written to a .pdf or .html file: "},
    // pl: Raport zapisanego pojazdu wymaga bazy danych warsztatu, której ta wersja programu nie ma; nic nie zostało zapisane. Bez QUERY raport powstaje dla podłączonego sterownika.
    {kReportNeedsDatabase, "A report of a stored vehicle needs the workshop database, which this version of the program does not have; nothing was written. Without QUERY the report is made for the connected controller."},
    {kEditMenu, "Edit"},
    {kUndo, "Undo"},
    {kRedo, "Redo"},
    {kUndoNeedsLink, "Undo and redo need the connection to the controller. Nothing was changed; connect and try again."},
    {kUndoMapFailed, "The controller did not take the restored injection map values. The screen shows what the controller holds; try again."},
    {kUndoCurveFailed, "The controller did not take the restored corrections by injection time. The screen shows what the controller holds; try again."},
    // pl: T. LPG [°C]
    {kGasTempDialCelsius, "LPG temp. [°C]"},
    // pl: Praca na LPG
    {kChartGasBand, "Running on LPG"},
    // pl: Skala słupków:
    {kBarScaleLabel, "Bar scale:"},
    // pl: dopasowana
    {kBarScaleFitted, "fitted"},
    // pl: Obroty [rpm]
    {kMapSpeedAxis, "Engine speed [rpm]"},
    // pl: mniej gazu
    {kMapLessGas, "less gas"},
    // pl: więcej gazu
    {kMapMoreGas, "more gas"},
    // pl: Punkty w pasmach obciążenia (benzyna / LPG); zielone: dość do obliczenia
    {kMapCreateBandPoints, "Points per load band (petrol / LPG); green: enough to compute"},
    // pl: Kliknij, aby zobaczyć kody błędów sterownika
    {kOpenErrorCodesTip, "Click to see the controller's error codes"},
    // pl: Wygląd
    // en: Appearance
    {kThemeMenu, "Appearance"},
    // pl: Jak pulpit
    // en: As the desktop
    {kThemeDesktop, "As the desktop"},
    // pl: Jasny
    // en: Light
    {kThemeLight, "Light"},
    // pl: Ciemny
    // en: Dark
    {kThemeDark, "Dark"},
    // pl: Jednostka: 
    // en: Unit: 
    {kTipUnit, "Unit: "},
    // pl: Zakres: 
    // en: Range: 
    {kTipRange, "Range: "},
    // pl: , krok 
    // en: , step 
    {kTipStep, ", step "},
    // pl: Do wyboru: 
    // en: Choices: 
    {kTipChoices, "Choices: "},
    // pl: Zaznaczone: włączone, puste: wyłączone
    // en: Ticked: on, clear: off
    {kTipCheckBox, "Ticked: on, clear: off"},
    // pl: obr/min
    // en: rpm
    {kUnitRpm, "rpm"},
    // pl: sek
    // en: s
    {kUnitSecond, "s"},
    // The workshop screen and the vehicle dialog
    // pl: Warsztat
    {kWsScreen, "Workshop"},
    // pl: Szukaj (nr rejestracyjny, VIN, numer seryjny, właściciel):
    {kWsSearchLabel, "Search (plate, VIN, serial number, owner):"},
    // pl: Ostatnia wizyta
    {kWsColLastVisit, "Last visit"},
    // pl: Data wizyty
    {kWsColDate, "Visit date"},
    // pl: Program
    {kWsColProgram, "Program"},
    // pl: Wersja oprogramowania
    {kWsColFirmware, "Firmware version"},
    // pl: Zdarzenia
    {kWsColEvents, "Events"},
    // pl: Godzina
    {kWsColTime, "Time"},
    // pl: Rodzaj
    {kWsColKind, "Kind"},
    // pl: Wynik
    {kWsColResult, "Result"},
    // pl: Szczegóły
    {kWsColDetail, "Details"},
    // pl: nieudane
    {kWsResultFailed, "failed"},
    // pl: nieudane: 
    {kWsFailedCount, "failed: "},
    // pl: nie dokończono
    {kWsResultUnfinished, "not finished"},
    // pl: nie dokończone: 
    {kWsUnfinishedCount, "not finished: "},
    // pl: odczyt
    {kWsKindRead, "read"},
    // pl: zapis
    {kWsKindWrite, "write"},
    // pl: kopia ustawień
    {kWsKindBackup, "settings backup"},
    // pl: kalibracja
    {kWsKindCalibration, "calibration"},
    // pl: mapa wtrysku
    {kWsKindMap, "injection map"},
    // pl: korekty
    {kWsKindCorrections, "corrections"},
    // pl: kody błędów
    {kWsKindErrors, "error codes"},
    // pl: kasowanie błędów
    {kWsKindErrorsCleared, "errors cleared"},
    // pl: aktualizacja oprogramowania
    {kWsKindFirmware, "firmware update"},
    // pl: ustawienia fabryczne
    {kWsKindFactoryReset, "factory settings"},
    // pl: przegląd
    {kWsKindInspection, "inspection"},
    // pl: dane montażowe
    {kWsKindInstallation, "installation data"},
    // pl: trwa
    {kWsVisitGoingOn, "in progress"},
    // pl: Nic nie znaleziono.
    {kWsNothingFound, "Nothing found."},
    // pl: Baza warsztatu jest jeszcze pusta: powstaje przy pierwszym połączeniu ze sterownikiem. Plik: 
    {kWsNoDatabase, "The workshop database is still empty: it is created at the first connection to a controller. File: "},
    // pl: Nie można odczytać bazy warsztatu; praca ze sterownikiem trwa bez niej: 
    {kWsCannotOpen, "The workshop database cannot be read; work with the controller goes on without it: "},
    // pl: Program nie prowadzi bazy warsztatu (tryb demonstracyjny lub brak pliku bazy).
    {kWsNoRecord, "The program keeps no workshop database (demonstration mode or no database file)."},
    // pl: Przywróć kopię z tej wizyty
    {kWsRestoreButton, "Restore this visit's backup"},
    // pl: Raport...
    {kWsReportButton, "Report..."},
    // pl: Pojazd...
    {kWsVehicleButton, "Vehicle..."},
    // pl: Zapomnij właściciela
    {kWsForgetButton, "Forget the owner"},
    // pl: Przy tej wizycie nie zachowano kopii ustawień; wybierz wizytę z zapisem (w kolumnie zdarzeń: kopia ustawień).
    {kWsNoBackup, "No settings backup was kept with this visit; choose a visit with a write (events column: settings backup)."},
    // pl: Uwaga: kopia pochodzi z innego sterownika, o numerze seryjnym 
    {kWsOtherController, "Note: the backup comes from another controller, serial number "},
    // pl: Wpisywanie kopii ustawień z bazy warsztatu...
    {kWsRestoreWait, "Writing the backup from the workshop database..."},
    // pl: Sterownik ma teraz ustawienia z kopii.
    {kWsRestoreHolds, "The controller now holds the backup's settings."},
    // pl: Sterownik przechowuje inne wartości niż kopia w ustawieniach: 
    {kWsRestoreDiffers, "The controller holds values other than the backup's in these settings: "},
    // pl: Nie udało się odczytać ustawień ze sterownika po zapisie; sprawdź połączenie i odczytaj je ponownie: 
    {kWsRestoreNotRead, "The settings could not be read from the controller after the write; check the connection and read them again: "},
    // pl: Nie można przygotować kopii do zapisu (plik tymczasowy); nic nie zapisano: 
    {kWsTempFileFailed, "The backup cannot be prepared for writing (temporary file); nothing was written: "},
    // pl: Zapomnieć nazwisko i telefon właściciela pojazdu? Wizyty pozostaną zapisane przy numerze seryjnym sterownika: 
    {kWsForgetQuestion, "Forget the name and phone of the vehicle's owner? The visits stay recorded under the controller's serial number: "},
    // pl: Tego sterownika nie ma jeszcze w bazie warsztatu; połącz się z nim, a zostanie zapisany: 
    {kWsControllerNotRecorded, "This controller is not in the workshop database yet; connect to it and it will be recorded: "},
    // pl: Nr rejestracyjny:
    {kWsPlateLabel, "Plate:"},
    // pl: VIN:
    {kWsVinLabel, "VIN:"},
    // pl: Marka:
    {kWsMakeLabel, "Make:"},
    // pl: Model:
    {kWsModelLabel, "Model:"},
    // pl: Pojemność silnika (cm3):
    {kWsEngineLabel, "Engine capacity (cm3):"},
    // pl: Rok produkcji:
    {kWsYearLabel, "Year of manufacture:"},
    // pl: Przebieg (km):
    {kWsOdometerLabel, "Odometer (km):"},
    // pl: Właściciel:
    {kWsOwnerLabel, "Owner:"},
    // pl: Telefon:
    {kWsPhoneLabel, "Phone:"},
    // pl: VIN to 17 znaków: cyfry i litery A-Z bez I, O i Q. Popraw: 
    {kWsBadVin, "A VIN is 17 characters: digits and letters A-Z without I, O and Q. Correct: "},
    // pl: Wpisz liczbę całkowitą w zakresie 
    {kWsBadNumber, "Enter a whole number in the range "},
    // pl: Pojazd: 
    {kWsVehicleOf, "Vehicle: "},
    // pl: nie przypisano
    {kWsNoVehicle, "not assigned"},
    // pl: Drukuj...
    {kWsPrintButton, "Print..."},
    // pl: Zapisz raport (PDF/HTML)...
    {kWsSaveReportButton, "Save the report (PDF/HTML)..."},
    // pl: Raport PDF (*.pdf)|*.pdf|Raport HTML (*.html)|*.html|
    {kWsReportFilter, "PDF report (*.pdf)|*.pdf|HTML report (*.html)|*.html|"},
    // pl: Przy tej wizycie nie odczytano wszystkich ustawień sterownika, więc nie ma z czego zrobić raportu; wybierz inną wizytę: 
    {kWsNoSnapshot, "Not all of the controller's settings were read in this visit, so there is nothing to make a report from; choose another visit: "},
    // pl: Zapisano raport: 
    {kWsReportSaved, "Report saved: "},
    // Honest progress: auto-calibration stages and summary, installation data, password, service buttons
    // pl: Przygotowanie
    {kCalibStagePrepare, "Preparation"},
    // pl: Ciśnienie odniesienia, praca na benzynie
    {kCalibStagePressurePetrol, "Pressure reference, running on petrol"},
    // pl: Ciśnienie na LPG
    {kCalibStagePressureGas, "Pressure on LPG"},
    // pl: Benzyna, przebieg %1 z %2
    {kCalibStagePassPetrol, "Petrol, pass %1 of %2"},
    // pl: LPG, przebieg %1 z %2
    {kCalibStagePassGas, "LPG, pass %1 of %2"},
    // pl: ustawienia sterownika
    {kCalibStepSettings, "controller settings"},
    // pl: przełączanie paliwa
    {kCalibStepSwitch, "switching fuel"},
    // pl: stabilizacja obrotów
    {kCalibStepSettle, "engine settling"},
    // pl: pomiar
    {kCalibStepMeasure, "measuring"},
    // pl: pozostało ok. %1
    {kCalibTimeLeft, "about %1 left"},
    // pl: Autokalibracja nie została dokończona.
    {kCalibNotFinished, "Auto-calibration did not complete."},
    // pl: Poprawka zapisana do wszystkich cylindrów: %1 ms
    {kCalibSummaryWritten, "Correction written to all cylinders: %1 ms"},
    // pl: Sterownik ma poprawkę z pierwszego przebiegu: %1 ms
    {kCalibSummaryFirstPassKept, "The controller holds the first pass's correction: %1 ms"},
    // pl: Poprawka w sterowniku: %1 ms
    {kCalibSummaryUnchanged, "Correction in the controller: %1 ms"},
    // pl: Ciśnienie odniesienia: %1 kPa, ciśnienie przełączenia: %2 kPa
    {kCalibSummaryPressure, "Pressure reference: %1 kPa, switch-over pressure: %2 kPa"},
    // pl: Czas wtrysku benzyny: na benzynie / na LPG / różnica
    {kCalibSummaryTimes, "Petrol injection time: on petrol / on LPG / difference"},
    // pl: Przebieg %1: %2 / %3 / %4 ms
    {kCalibSummaryPass, "Pass %1: %2 / %3 / %4 ms"},
    // pl:  (odrzucona jako odstająca)
    {kCalibSummaryDropped, " (dropped as an outlier)"},
    // pl: Skasować dane montażowe zapisane w sterowniku (zakład montujący, data montażu, rozmiar wtryskiwaczy, pojemność silnika)? Tego nie można cofnąć.
    {kMountDataClearQuestion, "Clear the installation data stored in the controller (installer, installation date, injector size, engine capacity)? This cannot be undone."},
    // pl: Dane montażowe zostały skasowane w sterowniku.
    {kMountDataCleared, "The installation data has been cleared in the controller."},
    // pl: Wielkość liter ma znaczenie. Wpisz hasło ponownie albo zamknij okno.
    {kWrongPasswordTryAgain, "Upper and lower case matter. Type the password again or close the window."},
    // pl: Silnik pracuje teraz na benzynie.
    {kServiceOnPetrolNow, "The engine is running on petrol now."},
    // pl: Sterownik nie podaje teraz pracy na LPG (silnik stoi albo brak danych na żywo).
    {kServiceFuelUnknown, "The controller does not report running on LPG now (the engine is stopped or there are no live values)."},
    // pl: Nic nie zostało wysłane do sterownika.
    {kServiceNothingSent, "Nothing was sent to the controller."},
    // Outside texts shown safely, honest outputs after a cut line, the password entry
    // pl: Dane pojazdu nie mogą zawierać znaków sterujących (tabulator, koniec wiersza, ESC, DEL); nic nie zostało zapisane: 
    {kVehicleControlBytes, "Vehicle details must not contain control characters (tab, line end, ESC, DEL); nothing was saved: "},
    // pl: Sterownik nie potwierdził zmiany obszaru mapy: nie wiadomo, czy ją otrzymał.
    {kMapCutRegionUnconfirmed, "The controller did not confirm the change of the map region: it is not known whether it received it."},
    // pl: Sterownik przyjął zmianę obszaru mapy, ale nie potwierdził jej zatwierdzenia: nie wiadomo, czy działa już zmieniona mapa.
    {kMapCutCommitUnconfirmed, "The controller took the change of the map region but did not confirm committing it: it is not known whether the changed map is in effect."},
    // pl: Gdy sterownik znów odpowiada, sprawdź mapę poleceniem q385ctl map show. Nie powtarzaj od razu add ani sub: jeśli sterownik przyjął zmianę, zostałaby dodana dwa razy; set, clear i cell można bezpiecznie powtórzyć.
    {kMapCutWayOut, "When the controller answers again, check the map with q385ctl map show. Do not repeat add or sub straight away: if the controller took the change, it would be added twice; set, clear and cell can safely be repeated."},
    // pl: Krzywa korekt została wysłana do sterownika, ale nie udało się jej odczytać z powrotem; sprawdź połączenie i wyświetl ją ponownie (q385ctl corrections show).
    {kCorrectionsNotReadBack, "The correction curve was sent to the controller, but it could not be read back; check the connection and show it again (q385ctl corrections show)."},
    // pl: Wpisane hasło jest dłuższe niż 64 znaki, więc nie może być prawidłowe; nie zostało sprawdzone.
    {kPasswordEntryTooLong, "The password typed is longer than 64 characters, so it cannot be right; it was not checked."},
    // pl: Po pięciu błędnych hasłach z rzędu każda następna próba czeka dłużej: sprawdzenie za %1 s.
    {kPasswordCheckDelayed, "After five wrong passwords in a row each further try waits longer: the check in %1 s."},
    // pl: Plik nie zawiera %1: pozostawiono wartości, które ma sterownik.
    {kSettingsFileKeptController, "The file holds no %1: kept what the controller has."},
    // pl: błąd pamięci sterownika (EEPROM): %1
    {kControllerMemoryFault, "controller memory fault (EEPROM): %1"},
    // pl: AUTO
    {kFuelAuto, "AUTO"},
    // pl: AUTO, teraz %1
    {kFuelAutoInUse, "AUTO, now %1"},
    // pl: Oprogramowanie sterownika w wersji %1 nie ma danych montażowych (mają je wersje od 2.0).
    {kFirmwareHasNoMountData, "Firmware %1 of the controller has no installation data (firmware 2.0 and later keep them)."},
    // pl: Nie udało się odczytać czasów pracy ze sterownika: plik ma czasy odczytane wcześniej (0, gdy nie odczytano żadnych). Zapisz ustawienia ponownie, aby je mieć.
    {kWorkTimesNotReadForFile, "The working times could not be read from the controller: the file holds those read before (0 when none were read). Save the settings again to have them."},
};

constexpr SControlText kControls[] = {
    // CMainMenuTexts
    // pl: Plik
    {T::MainMenu, MainMenuId::kFileMenu, "File"},
    // pl: Język
    {T::MainMenu, MainMenuId::kLanguageMenu, "Language"},
    // pl: Dokumentacja
    {T::MainMenu, MainMenuId::kDocumentationMenu, "Documentation"},
    // pl: O programie
    {T::MainMenu, MainMenuId::kAboutMenu, "About"},
    // pl: Wczytaj ustawienia z pliku...
    {T::MainMenu, MainMenuId::kLoadSettings, "Load settings from file..."},
    // pl: Zapisz ustawienia do pliku...
    {T::MainMenu, MainMenuId::kSaveSettings, "Save settings to file..."},
    // pl: Wyjście
    {T::MainMenu, MainMenuId::kExit, "Exit"},
    // pl: Polski
    {T::MainMenu, MainMenuId::kPolish, "Polish"},
    // pl: Rosyjski
    {T::MainMenu, MainMenuId::kRussian, "Russian"},
    // pl: Angielski
    {T::MainMenu, MainMenuId::kEnglish, "English"},
    // pl: Niemiecki
    {T::MainMenu, MainMenuId::kGerman, "German"},
    // pl: Włoski
    {T::MainMenu, MainMenuId::kItalian, "Italian"},
    // pl: Tajski
    {T::MainMenu, MainMenuId::kThai, "Thai"},
    // pl: Turecki
    {T::MainMenu, MainMenuId::kTurkish, "Turkish"},
    // pl: Hiszpański
    {T::MainMenu, MainMenuId::kSpanish, "Spanish"},
    // pl: Portugalski
    {T::MainMenu, MainMenuId::kPortuguese, "Portuguese"},
    // pl: Chiński
    {T::MainMenu, MainMenuId::kChinese, "Chinese"},
    // pl: Dokumentacja...
    {T::MainMenu, MainMenuId::kDocumentation, "Documentation..."},
    // pl: O programie...
    {T::MainMenu, MainMenuId::kAbout, "About..."},
    // pl: Ustawienia
    {T::MainMenu, MainMenuId::kToolSettings, "Settings"},
    // pl: Wyświetlacz
    {T::MainMenu, MainMenuId::kToolDisplay, "Display"},
    // pl: Autokalibracja
    {T::MainMenu, MainMenuId::kToolAutoSetup, "Auto-calibration"},
    // pl: Tworzenie mapy
    {T::MainMenu, MainMenuId::kToolMapCreate, "Map creation"},
    // pl: Poprawki
    {T::MainMenu, MainMenuId::kToolCorrections, "Corrections"},
    // pl: Korekta mapy
    {T::MainMenu, MainMenuId::kToolMapCorrection, "Map correction"},
    // pl: Czujnik poziomu
    {T::MainMenu, MainMenuId::kToolFuelSensor, "Level sender"},
    // pl: Kody błędów
    {T::MainMenu, MainMenuId::kToolErrorCodes, "Error codes"},
    // pl: Serwis
    {T::MainMenu, MainMenuId::kToolService, "Service tools"},
    // pl: Informacje
    {T::MainMenu, MainMenuId::kToolDeviceInfo, "Information"},
    // pl: Ustawienia fabryczne
    {T::MainMenu, MainMenuId::kToolFactorySettings, "Factory settings"},

    // CLPGBarTexts
    // pl: Błąd komunikacji
    {T::LPGBar, LPGBarId::kLinkStatus, "Communication error"},
    // pl: BENZYNA
    {T::LPGBar, LPGBarId::kFuelState, "PETROL"},
    // pl: BŁĄD
    {T::LPGBar, LPGBarId::kDeviceFault, "FAULT"},
    // pl: Czas benz.
    {T::LPGBar, LPGBarId::kPetrolTimeCaption, "Petrol time"},
    // pl: Czas LPG
    {T::LPGBar, LPGBarId::kLpgTimeCaption, "LPG time"},
    // pl: RPM
    {T::LPGBar, LPGBarId::kRpmCaption, "RPM"},
    // pl: Ciśnienie
    {T::LPGBar, LPGBarId::kPressureCaption, "Pressure"},
    // pl: T. gazu
    {T::LPGBar, LPGBarId::kGasTempCaption, "Gas temp."},
    // pl: T. reduktora
    {T::LPGBar, LPGBarId::kReducerTempCaption, "Reducer temp."},
    // pl: Napięcie
    {T::LPGBar, LPGBarId::kVoltageCaption, "Voltage"},
    // pl: Podciśnienie
    {T::LPGBar, LPGBarId::kVacuumCaption, "Vacuum"},
    // pl: BENZYNA
    {T::LPGBar, LPGBarId::kPetrolButton, "PETROL"},
    // pl: AUTOMAT
    {T::LPGBar, LPGBarId::kAutoButton, "AUTO"},
    // pl: LPG
    {T::LPGBar, LPGBarId::kLpgButton, "LPG"},

    // CSettingsTexts
    // pl: Typ paliwa
    {T::Settings, SettingsId::kFuelType, "Fuel type"},
    // pl: Obroty przełączania
    {T::Settings, SettingsId::kSwitchRpm, "Changeover RPM"},
    // pl: Sygnał obrotów
    {T::Settings, SettingsId::kRpmSignal, "RPM signal"},
    // pl: Temperatura przełączania [°C]
    {T::Settings, SettingsId::kSwitchTemperature, "Changeover temperature [°C]"},
    // pl: Opóżnienie przełączania [sek]
    {T::Settings, SettingsId::kSwitchDelay, "Changeover delay [s]"},
    // pl: Sekwencyjne przełączanie cylindrów [sek]
    {T::Settings, SettingsId::kSequentialSwitch, "Sequential cylinder changeover [s]"},
    // pl: Ciśnienie przełączania na benzynę [kPa]
    {T::Settings, SettingsId::kPetrolSwitchPressure, "Pressure for changeover to petrol [kPa]"},
    // pl: Wtryskiwacze LPG
    {T::Settings, SettingsId::kLpgInjectors, "LPG injectors"},
    // pl: Rozgrzewanie wtryskiwaczy LPG
    {T::Settings, SettingsId::kInjectorWarming, "LPG injector warm-up"},
    // pl: Czas rozgrzewania wtryskiwaczy [sek]
    {T::Settings, SettingsId::kWarmingTime, "Injector warm-up time [s]"},
    // pl: Typ czujnika ciśnienia
    {T::Settings, SettingsId::kPressureSensorType, "Pressure sensor type"},
    // pl: Cz. temp. reduktora
    {T::Settings, SettingsId::kReducerTempSensor, "Reducer temp. sensor"},
    // pl: Cz. temp. gazu
    {T::Settings, SettingsId::kGasTempSensor, "Gas temp. sensor"},
    // pl: Sygnalizacja buzera
    {T::Settings, SettingsId::kBuzzer, "Buzzer signalling"},
    // pl: Typ sondy Lambda
    {T::Settings, SettingsId::kLambdaType, "Lambda sensor type"},
    // pl: Ciśnienie reduktora [kPa]
    {T::Settings, SettingsId::kReducerPressure, "Reducer pressure [kPa]"},
    // pl: Uśrednianie ciśnienia [sek]
    {T::Settings, SettingsId::kPressureAveraging, "Pressure averaging [s]"},
    // pl: Minimalny czas wtrysku LPG [ms]
    {T::Settings, SettingsId::kMinLpgTime, "Minimum LPG injection time [ms]"},
    // pl: Ignorowanie impulsów benzynowych poniżej  [ms]
    {T::Settings, SettingsId::kIgnorePetrolPulses, "Ignore petrol pulses shorter than [ms]"},
    // pl: Typ sterowania wtrysku benzynowego
    {T::Settings, SettingsId::kPetrolInjectionMode, "Petrol injection mode"},
    // pl: Wtryskiwacze benzynowe załączane sygnałem +12 V
    {T::Settings, SettingsId::kPetrolInjectors12V, "Petrol injectors switched by +12 V"},
    // pl: Obsługa wtrysku ciągłego benzyny
    {T::Settings, SettingsId::kContinuousInjection, "Continuous petrol injection"},
    // pl: Maks. obroty
    {T::Settings, SettingsId::kMaxRpm, "Max. RPM"},
    // pl: Min. obroty gazu
    {T::Settings, SettingsId::kMinGasRpm, "Min. RPM on gas"},
    // pl: Obsługa cut-off na benzynie
    {T::Settings, SettingsId::kPetrolCutOff, "Cut-off handling on petrol"},
    // pl: Ciśnienie przy cut-off [kPa]
    {T::Settings, SettingsId::kCutOffPressure, "Cut-off pressure [kPa]"},
    // pl: Powrót na gaz [sek]
    {T::Settings, SettingsId::kReturnToGas, "Return to gas [s]"},
    // pl: Ustawienia zaawansowane
    {T::Settings, SettingsId::kAdvanced, "Advanced settings"},

    // CAutoSetupTexts
    // pl: Start
    {T::AutoSetup, AutoSetupId::kStart, "Start"},
    // pl: Stop
    {T::AutoSetup, AutoSetupId::kStop, "Stop"},
    // pl: Poprawka (ms)
    {T::AutoSetup, AutoSetupId::kCorrectionLabel, "Correction (ms)"},

    // CMapCreateTexts
    // pl: Podciśnienie [kPa]
    {T::MapCreate, MapCreateId::kVacuumLabel, "Vacuum [kPa]"},
    // pl: Jazda
    {T::MapCreate, MapCreateId::kDrive, "Drive"},
    // pl: Stop
    {T::MapCreate, MapCreateId::kStop, "Stop"},
    // pl: Policz korekty
    {T::MapCreate, MapCreateId::kComputeCorrections, "Calculate corrections"},

    // CMapTexts
    // pl: Czas benz.
    {T::Map, MapId::kPetrolTimeCaption, "Petrol time"},
    // pl: Benzyna
    {T::Map, MapId::kSwitchFuel, "Petrol"},
    // pl: Poprawki
    {T::Map, MapId::kCorrectionsMenu, "Corrections"},
    // pl: Dodaj...
    {T::Map, MapId::kAdd, "Add..."},
    // pl: Odejmij...
    {T::Map, MapId::kSubtract, "Subtract..."},
    // pl: Wstaw..
    {T::Map, MapId::kSet, "Set.."},
    // pl: Kasuj
    {T::Map, MapId::kClear, "Clear"},

    // CErrCodesTexts
    // pl: Wczytaj
    {T::ErrCodes, ErrCodesId::kRead, "Read"},
    // pl: Kasuj
    {T::ErrCodes, ErrCodesId::kClear, "Clear"},

    // CFuelSensorTexts
    // pl: Wskazanie
    {T::FuelSensor, FuelSensorId::kReadingLabel, "Reading"},
    // pl: Typ czujnika
    {T::FuelSensor, FuelSensorId::kSensorTypeLabel, "Sender type"},
    // pl: Kalibracja
    {T::FuelSensor, FuelSensorId::kCalibrationGroup, "Calibration"},
    // pl: Wpisz
    {T::FuelSensor, FuelSensorId::kWrite, "Write"},

    // CDevInfoTexts
    // pl: Przegląd
    {T::DevInfo, DevInfoId::kInspectionGroup, "Service"},
    // pl: Czas jazdy pozostały do przeglądu
    {T::DevInfo, DevInfoId::kRemainingLabel, "Driving time left until the service"},
    // pl: Ustaw
    {T::DevInfo, DevInfoId::kSetInspection, "Set"},
    // pl: Kasuj dane montażowe
    {T::DevInfo, DevInfoId::kClearMountData, "Clear installation data"},
    // pl: Zmień dane montażowe
    {T::DevInfo, DevInfoId::kChangeMountData, "Change installation data"},
    // pl: Aktualizacja sterownika...
    {T::DevInfo, DevInfoId::kUpdateFirmware, "Controller update..."},

    // CServiceToolsTexts
    // pl: Przełączanie wybranego wtryskiwacza na zasilanie benzyną
    {T::ServiceTools, ServiceToolsId::kInjectorGroup, "Switching the selected injector to petrol"},

    // CServiceSetTexts
    // pl: Następny przegląd
    {T::ServiceSet, ServiceSetId::kCaption, "Next service"},
    // pl: OK
    {T::ServiceSet, ServiceSetId::kOk, "OK"},
    // pl: Anuluj
    {T::ServiceSet, ServiceSetId::kCancel, "Cancel"},
    // pl: Przegląd za:
    {T::ServiceSet, ServiceSetId::kInspectionIn, "Service in:"},
    // pl: Uwaga: obliczony czas zakłada średnią prędkość 50 km/h
    {T::ServiceSet, ServiceSetId::kNote, "Note: the calculated time assumes an average speed of 50 km/h"},

    // CNoConnectionDlgTexts
    // pl: BRAK POŁĄCZENIA
    {T::NoConnectionDlg, NoConnectionDlgId::kCaption, "NO CONNECTION"},
    // pl: OK
    {T::NoConnectionDlg, NoConnectionDlgId::kOk, "OK"},
    // pl: Nie można nawiązać połączenia z urządzeniem.
    {T::NoConnectionDlg, NoConnectionDlgId::kText, "Cannot connect to the controller."},

    // CMountDataDlgTexts
    // pl: Dane montażu
    {T::MountDataDlg, MountDataDlgId::kCaption, "Installation data"},
    // pl: OK
    {T::MountDataDlg, MountDataDlgId::kOk, "OK"},
    // pl: Anuluj
    {T::MountDataDlg, MountDataDlgId::kCancel, "Cancel"},
    // pl: Data montażu
    {T::MountDataDlg, MountDataDlgId::kMountDate, "Installation date"},
    // pl: Nazwa zakładu montującego (max. 8 znaków)
    {T::MountDataDlg, MountDataDlgId::kServiceName, "Installer's name (max. 8 characters)"},
    // pl: Rozmiar wtryskiwaczy LPG [mm]
    {T::MountDataDlg, MountDataDlgId::kInjectorSize, "LPG injector nozzle size [mm]"},
    // pl: Pojemność silnika [cm3]
    {T::MountDataDlg, MountDataDlgId::kEngineCapacity, "Engine capacity [cm3]"},

    // CPasswdDlgTexts
    // pl: ORBINA Q385  -  Podaj hasło
    {T::PasswdDlg, PasswdDlgId::kCaption, "ORBINA Q385  -  Enter password"},
    // pl: OK
    {T::PasswdDlg, PasswdDlgId::kOk, "OK"},
    // pl: Anuluj
    {T::PasswdDlg, PasswdDlgId::kCancel, "Cancel"},
    // pl: Podaj hasło:
    {T::PasswdDlg, PasswdDlgId::kPrompt, "Enter password:"},

    // CMapAddDlgTexts
    // pl: Dodaj...
    {T::MapAddDlg, MapAddDlgId::kCaption, "Add..."},
    // pl: OK
    {T::MapAddDlg, MapAddDlgId::kOk, "OK"},
    // pl: Anuluj
    {T::MapAddDlg, MapAddDlgId::kCancel, "Cancel"},
    // pl: Dodaj:
    {T::MapAddDlg, MapAddDlgId::kLabel, "Add:"},

    // CMapSubbDlgTexts
    // pl: Odejmij...
    {T::MapSubbDlg, MapSubbDlgId::kCaption, "Subtract..."},
    // pl: OK
    {T::MapSubbDlg, MapSubbDlgId::kOk, "OK"},
    // pl: Anuluj
    {T::MapSubbDlg, MapSubbDlgId::kCancel, "Cancel"},
    // pl: Odejmij:
    {T::MapSubbDlg, MapSubbDlgId::kLabel, "Subtract:"},

    // CMapSetDlgTexts
    // pl: Wstaw...
    {T::MapSetDlg, MapSetDlgId::kCaption, "Set..."},
    // pl: OK
    {T::MapSetDlg, MapSetDlgId::kOk, "OK"},
    // pl: Anuluj
    {T::MapSetDlg, MapSetDlgId::kCancel, "Cancel"},
    // pl: Wstaw:
    {T::MapSetDlg, MapSetDlgId::kLabel, "Set:"},

    // CMainCorrDlgTexts
    // pl: Poprawka główna
    {T::MainCorrDlg, MainCorrDlgId::kCaption, "Main correction"},
    // pl: OK
    {T::MainCorrDlg, MainCorrDlgId::kOk, "OK"},
    // pl: Anuluj
    {T::MainCorrDlg, MainCorrDlgId::kCancel, "Cancel"},
    // pl: Poprawka (ms)
    {T::MainCorrDlg, MainCorrDlgId::kCorrectionLabel, "Correction (ms)"},
};

}  // namespace

const SLanguageTexts& englishTexts() {
    static const SLanguageTexts texts{kMessages, kControls};
    return texts;
}
