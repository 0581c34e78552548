// Italian texts: the translation of every message and of every window control.
//
// Every entry holds its translation, written as a fitter in Italy would read
// it: the trade's own words. An empty text ("") would count as missing (a
// message then shows in Polish; a window control raises "Can't find language
// text"). Each entry shows the Polish key (pl) and the English translation (en)
// above it.
//
// Terms used throughout: controller = centralina, reducer = riduttore,
// injector = iniettore, changeover = commutazione, vacuum = depressione,
// service = tagliando; the gas is written "GPL".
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
    {kCriticalError, "Errore critico."},
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {kNoConnection, "NESSUNA CONNESSIONE"},
    // pl: Nawiązanie połączenia z urządzeniem...
    // en: Connecting to the controller...
    {kConnecting, "Connessione alla centralina in corso..."},
    // pl: Wczytywanie ustawień z urządzenia...
    // en: Reading the settings from the controller...
    {kReadingDeviceSettings, "Lettura delle impostazioni dalla centralina..."},
    // pl: Nie powiodło się odczytanie wersji urządzenia!
    // en: Could not read the controller version!
    {kVersionReadFailed, "Impossibile leggere la versione della centralina!"},
    // pl: Nie powiodło się wczytanie ustawień urządzenia!
    // en: Could not read the controller settings!
    {kSettingsReadFailed, "Impossibile leggere le impostazioni della centralina!"},
    // pl: Nie powiodło się ustawienie urządzenia!
    // en: Could not set up the controller!
    {kDeviceSetupFailed, "Impossibile configurare la centralina!"},
    // pl: Czy chcesz przywrócić ustawienia fabryczne?
    // en: Do you want to restore the factory settings?
    {kFactoryResetQuestion, "Vuoi ripristinare le impostazioni di fabbrica?"},
    // pl: Przełączenie na benzynę...
    // en: Switching to petrol...
    {kSwitchingToPetrol, "Commutazione a benzina..."},
    // pl: Resetowanie sterownika LPG...
    // en: Resetting the LPG controller...
    {kResettingController, "Reset della centralina GPL..."},
    // pl: Nie powiodło się przełączenie na LPG!
    // en: Could not switch to LPG!
    {kSwitchToLpgFailed, "Impossibile commutare a GPL!"},
    // pl: Nie powiodło się przełączenie na benzynę!
    // en: Could not switch to petrol!
    {kSwitchToPetrolFailed, "Impossibile commutare a benzina!"},
    // pl: Nie powiodło się przełączenie w tryb AUTO!
    // en: Could not switch to AUTO mode!
    {kSwitchToAutoFailed, "Impossibile commutare in modalità AUTO!"},
    // pl: Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Could not write the settings to the controller!
    {kSettingsWriteFailed, "Impossibile scrivere le impostazioni nella centralina!"},
    // pl: Nie powiodło się zresetowanie urządzenia!
    // en: Could not reset the controller!
    {kResetFailed, "Impossibile resettare la centralina!"},
    // pl: SAVE AS
    // en: Save As
    {kSaveAs, "Salva con nome"},
    // pl: OPEN
    // en: Open
    {kOpen, "Apri"},
    // pl: Settings file (*.ssf)|*.ssf|
    // en: Settings file (*.ssf)|*.ssf|
    {kSettingsFileFilter, "File impostazioni (*.ssf)|*.ssf|"},
    // pl: Firmware (*.img)|*.img|
    // en: Firmware (*.img)|*.img|
    {kFirmwareFileFilter, "Firmware (*.img)|*.img|"},
    // pl: Nie można wpisać ustawień do pliku z danymi samochodu
    // en: Cannot write the settings to the vehicle data file
    {kSettingsFileWriteFailed, "Impossibile scrivere le impostazioni nel file dati del veicolo"},
    // pl: Wczytywanie ustawień z pliku
    // en: Loading the settings from the file
    {kLoadingSettingsFromFile, "Caricamento delle impostazioni dal file"},
    // pl: Nie można odczytać pliku z ustawieniami
    // en: Cannot read the settings file
    {kSettingsFileReadFailed, "Impossibile leggere il file delle impostazioni"},
    // pl: Wybrany plik nie jest kompletnym plikiem ustawień
    // en: The chosen file is not a complete settings file
    {kNotSettingsFile, "Il file scelto non è un file delle impostazioni completo"},
    // pl: Aktualizowanie firmware sterownika...
    // en: Updating the controller firmware...
    {kUpdatingFirmware, "Aggiornamento firmware della centralina..."},
    // pl: Nie powiodło się zaprogramowanie urządzenia!
    // en: Could not program the controller!
    {kProgrammingFailed, "Impossibile programmare la centralina!"},
    // pl: Wersja sterownika jest nowsza niż wersja pliku firmware.\nCzy chcesz zaprogramować sterownik starszą wersją?
    // en: The controller has newer firmware than the firmware file.\nDo you want to program the controller with the older version?
    {kOlderFirmwareQuestion, "La versione della centralina è più recente di quella del file firmware.\nVuoi programmare la centralina con la versione precedente?"},
    // pl: Błąd z poza zdefiniowanego zakresu
    // en: Error outside the defined range
    {kErrOutOfRange, "Errore fuori dall'intervallo definito"},
    // pl: Operacja nie zaimplementowana
    // en: Operation not implemented
    {kErrNotImplemented, "Operazione non implementata"},
    // pl: Błąd czasu wykonania
    // en: Run-time error
    {kErrRunTime, "Errore in fase di esecuzione"},
    // pl: COM port error - can't open.
    // en: COM port error - can't open.
    {kErrComOpen, "Errore porta COM - impossibile aprire."},
    // pl: COM port error - can't read/write.
    // en: COM port error - can't read/write.
    {kErrComReadWrite, "Errore porta COM - impossibile leggere/scrivere."},
    // pl: Błąd biblioteki ThreadLib.
    // en: ThreadLib library error.
    {kErrThreadLib, "Errore della libreria ThreadLib."},
    // pl: Nie można utworzyć wątku.
    // en: Cannot create a thread.
    {kErrThreadCreate, "Impossibile creare il thread."},
    // pl: Language not supported
    // en: Language not supported
    {kErrLangNotSupported, "Lingua non supportata"},
    // pl: Can't find language text
    // en: Can't find language text
    {kErrLangTextMissing, "Testo della lingua non trovato"},
    // pl: Przekroczyłeś dozwolony zakres.
    // en: You have gone beyond the permitted range.
    {kErrRangeExceeded, "Hai superato l'intervallo consentito."},
    // pl: Nie udało się dynamicznie przydzielić pamięci.
    // en: Could not allocate memory.
    {kErrNoMemory, "Impossibile allocare la memoria."},
    // pl: Operacja nie zaimplementowana.
    // en: Operation not implemented.
    {kErrNotImplementedDot, "Operazione non implementata."},
    // pl: Operacja zaimplementowana częściowo.
    // en: Operation only partly implemented.
    {kErrPartlyImplemented, "Operazione implementata solo in parte."},
    // pl: Błąd, errLast nie jest błędem.
    // en: Error: errLast is not an error.
    {kErrLastNotError, "Errore: errLast non è un errore."},
    // pl: Transmisja
    // en: Transmission
    {kGroupTransmission, "Trasmissione"},
    // pl: Nieznana komenda
    // en: Unknown command
    {kTxUnknownCommand, "Comando sconosciuto"},
    // pl: Nieznana ramka
    // en: Unknown frame
    {kTxUnknownFrame, "Frame sconosciuto"},
    // pl: Błędny nagłówek ramki
    // en: Bad frame header
    {kTxBadHeader, "Intestazione frame errata"},
    // pl: Błąd CRC ramki
    // en: Frame CRC error
    {kTxBadCrc, "Errore CRC del frame"},
    // pl: Błąd inny niż transmisji
    // en: Error other than transmission
    {kTxOtherError, "Errore non di trasmissione"},
    // pl: Wtryskiwacze
    // en: Injectors
    {kGroupInjectors, "Iniettori"},
    // pl: Czujniki
    // en: Sensors
    {kGroupSensors, "Sensori"},
    // pl: Błąd zapisu do pamięci EEPROM
    // en: EEPROM write error
    {kEepromWriteError, "Errore di scrittura nella memoria EEPROM"},
    // pl: Błąd odczytu z pamięci EEPROM
    // en: EEPROM read error
    {kEepromReadError, "Errore di lettura dalla memoria EEPROM"},
    // pl: Błąd ustawienia adresu pamięci EEPROM
    // en: EEPROM address error
    {kEepromAddressError, "Errore di impostazione indirizzo memoria EEPROM"},
    // pl: Błąd zapisu struktury do pamięci EEPROM
    // en: EEPROM structure write error
    {kEepromStructWriteError, "Errore di scrittura struttura nella memoria EEPROM"},
    // pl: Błąd odczytu struktury z pamięci EEPROM
    // en: EEPROM structure read error
    {kEepromStructReadError, "Errore di lettura struttura dalla memoria EEPROM"},
    // pl: Błędny typ struktury pamięci EEPROM
    // en: Wrong EEPROM structure type
    {kEepromStructTypeError, "Tipo struttura memoria EEPROM errato"},
    // pl: Błąd sumy kontrolnej w pamięci EEPROM
    // en: EEPROM checksum error
    {kEepromChecksumError, "Errore checksum nella memoria EEPROM"},
    // pl: Błąd wtryskiwacza LPG 1 - Przekroczenie prądu
    // en: LPG injector 1 fault - overcurrent
    {kInjector1Overcurrent, "Errore iniettore GPL 1 - Sovracorrente"},
    // pl: Błąd wtryskiwacza LPG 2 - Przekroczenie prądu
    // en: LPG injector 2 fault - overcurrent
    {kInjector2Overcurrent, "Errore iniettore GPL 2 - Sovracorrente"},
    // pl: Błąd wtryskiwacza LPG 3 - Przekroczenie prądu
    // en: LPG injector 3 fault - overcurrent
    {kInjector3Overcurrent, "Errore iniettore GPL 3 - Sovracorrente"},
    // pl: Błąd wtryskiwacza LPG 4 - Przekroczenie prądu
    // en: LPG injector 4 fault - overcurrent
    {kInjector4Overcurrent, "Errore iniettore GPL 4 - Sovracorrente"},
    // pl: Błąd wtryskiwacza LPG 5 - Przekroczenie prądu
    // en: LPG injector 5 fault - overcurrent
    {kInjector5Overcurrent, "Errore iniettore GPL 5 - Sovracorrente"},
    // pl: Błąd wtryskiwacza LPG 6 - Przekroczenie prądu
    // en: LPG injector 6 fault - overcurrent
    {kInjector6Overcurrent, "Errore iniettore GPL 6 - Sovracorrente"},
    // pl: Błąd wtryskiwacza LPG 7 - Przekroczenie prądu
    // en: LPG injector 7 fault - overcurrent
    {kInjector7Overcurrent, "Errore iniettore GPL 7 - Sovracorrente"},
    // pl: Błąd wtryskiwacza LPG 8 - Przekroczenie prądu
    // en: LPG injector 8 fault - overcurrent
    {kInjector8Overcurrent, "Errore iniettore GPL 8 - Sovracorrente"},
    // pl: Brak sygnału RPM
    // en: No RPM signal
    {kNoRpmSignal, "Nessun segnale RPM"},
    // pl: Błąd czujnika ciśnienia
    // en: Pressure sensor fault
    {kPressureSensorError, "Errore sensore di pressione"},
    // pl: Błąd czujnika temperatury LPG
    // en: LPG temperature sensor fault
    {kLpgTempSensorError, "Errore sensore temperatura GPL"},
    // pl: Błąd czujnika temperatury ogrzewacza LPG
    // en: Reducer temperature sensor fault
    {kHeaterTempSensorError, "Errore sensore temperatura riduttore GPL"},
    // pl: Błąd - niskie napięcie zasilania sterownika.
    // en: Error - controller supply voltage low.
    {kLowSupplyVoltage, "Errore - tensione di alimentazione della centralina bassa."},
    // pl: Błąd czujnika temperatury wewnętrznej sterownika
    // en: Controller internal temperature sensor fault
    {kInternalTempSensorError, "Errore sensore temperatura interna della centralina"},
    // pl: Błąd magistrali CAN
    // en: CAN bus error
    {kCanBusError, "Errore bus CAN"},
    // pl:  lub
    // en:  or
    {kOr, " o"},
    // pl: \r\n        Nierozpoznany kod błędu = 0x
    // en: \r\n        Unrecognised error code = 0x
    {kUnknownErrorCode, "\r\n        Codice errore non riconosciuto = 0x"},
    // pl: Nie można wczytać błędów urządzenia
    // en: Cannot read the controller error codes
    {kErrorCodesReadFailed, "Impossibile leggere gli errori della centralina"},
    // pl: Nie można skasować błędów urządzenia
    // en: Cannot clear the controller error codes
    {kErrorCodesClearFailed, "Impossibile cancellare gli errori della centralina"},
    // pl: Ustal stabilne obroty
    // en: Hold the engine at a steady speed
    {kHoldSteadyRpm, "Mantenere i giri motore stabili"},
    // pl: Autokalibracja zakończona
    // en: Auto-calibration finished
    {kAutoCalibrationDone, "Autocalibrazione completata"},
    // pl: Błąd - Nie powiodło się wczytanie ustawień z urządzenia!
    // en: Error - Could not read the settings from the controller!
    {kCalibReadFailed, "Errore - Impossibile leggere le impostazioni dalla centralina!"},
    // pl: Błąd - Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Error - Could not write the settings to the controller!
    {kCalibWriteFailed, "Errore - Impossibile scrivere le impostazioni nella centralina!"},
    // pl: Błąd - Nie można przełączyć na benzynę!
    // en: Error - Cannot switch to petrol!
    {kCalibPetrolSwitchFailed, "Errore - Impossibile commutare a benzina!"},
    // pl: Błąd - Nie można przełączyć na LPG!
    // en: Error - Cannot switch to LPG!
    {kCalibLpgSwitchFailed, "Errore - Impossibile commutare a GPL!"},
    // pl: Błąd - Nie można pobrać czasu wtr. benzynowego!
    // en: Error - Cannot read the petrol injection time!
    {kCalibPetrolTimeFailed, "Errore - Impossibile leggere il tempo di iniezione benzina!"},
    // pl: Wyliczono zbyt małą poprawkę.
    // en: The calculated correction is too small.
    {kCorrectionTooSmall, "La correzione calcolata è troppo piccola."},
    // pl: Poprawki powinny być z zakresu od 0.5ms do 2.5ms.
    // en: Corrections should be between 0.5ms and 2.5ms.
    {kCorrectionRange, "Le correzioni dovrebbero essere comprese tra 0.5ms e 2.5ms."},
    // pl: Należy zmienić wtryskiwacze na mniejsze.
    // en: Change the injectors for smaller ones.
    {kUseSmallerInjectors, "Sostituire gli iniettori con altri più piccoli."},
    // pl: Należy zmienić wtryskiwacze na większe.
    // en: Change the injectors for larger ones.
    {kUseLargerInjectors, "Sostituire gli iniettori con altri più grandi."},
    // pl: Wyliczona poprawka: 
    // en: Calculated correction: 
    {kComputedCorrection, "Correzione calcolata: "},
    // pl:  ms
    // en:  ms
    {kMsSuffix, " ms"},
    // pl:  nie mieści się w zalecanym zakresie od 0.5ms do 2.5ms.
    // en:  is outside the recommended range of 0.5ms to 2.5ms.
    {kOutsideRecommendedRange, " non rientra nell'intervallo consigliato da 0.5ms a 2.5ms."},
    // pl: Błąd procedury autoustawiania. Wszystkie wartości średnie zostały odrzucone
    // en: Auto-calibration error. All the average values were rejected
    {kAllAveragesRejected, "Errore della procedura di autocalibrazione. Tutti i valori medi sono stati scartati"},
    // pl: Błąd wykonania procedury autoustawiania
    // en: Auto-calibration procedure error
    {kAutoSetupError, "Errore di esecuzione della procedura di autocalibrazione"},
    // pl: Wprowadź dodatnią liczbę
    // en: Enter a positive number
    {kEnterPositiveNumber, "Inserire un numero positivo"},
    // pl: Nie powiodło się wpisanie mapy wtrysków do urządzenia!
    // en: Could not write the injection map to the controller!
    {kMapWriteFailed, "Impossibile scrivere la mappa di iniezione nella centralina!"},
    // pl: Mapa wtrysków
    // en: Injection map
    {kInjectionMapTitle, "Mappa iniezione"},
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {kVacuumAxis, "Depressione [kPa]"},
    // pl: Błąd dodatkowego czujnika podciśnienia!\nMożliwe że jest niepodłączony.
    // en: Additional vacuum (MAP) sensor error!\nIt may not be connected.
    {kVacuumSensorError, "Errore del sensore di depressione (MAP) aggiuntivo!\nPotrebbe non essere collegato."},
    // pl: Benzyna
    // en: Petrol
    {kPetrol, "Benzina"},
    // pl: LPG
    // en: LPG
    {kLpg, "GPL"},
    // pl: Poprawki
    // en: Corrections
    {kCorrections, "Correzioni"},
    // pl: Poprawki [%] dla czasów wtrysków
    // en: Corrections [%] by injection time
    {kTimeCorrectionsTitle, "Correzioni [%] per tempi di iniezione"},
    // pl: Błąd komunikacji
    // en: Communication error
    {kCommunicationError, "Errore connessione"},
    // pl: BENZYNA
    // en: PETROL
    {kPetrolCaps, "BENZINA"},
    // pl: BŁĄD
    // en: FAULT
    {kFault, "ERRORE"},
    // pl: 1 cewka na 1 cylinder
    // en: 1 coil per cylinder
    {kCoilPer1Cylinder, "1 bobina per 1 cilindro"},
    // pl: 1 cewka na 2 cylindry
    // en: 1 coil per 2 cylinders
    {kCoilPer2Cylinders, "1 bobina per 2 cilindri"},
    // pl: 1 cewka na 3 cylindry
    // en: 1 coil per 3 cylinders
    {kCoilPer3Cylinders, "1 bobina per 3 cilindri"},
    // pl: 1 cewka na 4 cylindry
    // en: 1 coil per 4 cylinders
    {kCoilPer4Cylinders, "1 bobina per 4 cilindri"},
    // pl: 1 cewka na 5 cylindrów
    // en: 1 coil per 5 cylinders
    {kCoilPer5Cylinders, "1 bobina per 5 cilindri"},
    // pl: 1 cewka na 6 cylindrów
    // en: 1 coil per 6 cylinders
    {kCoilPer6Cylinders, "1 bobina per 6 cilindri"},
    // pl: 1 cewka na 8 cylindrów
    // en: 1 coil per 8 cylinders
    {kCoilPer8Cylinders, "1 bobina per 8 cilindri"},
    // pl: Normalna
    // en: Normal
    {kBuzzerNormal, "Normale"},
    // pl: Rozszerzona
    // en: Extended
    {kBuzzerExtended, "Estesa"},
    // pl: Pełna sekwencja
    // en: Fully sequential
    {kFullSequential, "Sequenziale"},
    // pl: Półsekwencja
    // en: Semi-sequential
    {kHalfSequential, "Semisequenziale"},
    // pl: Niesekwencja
    // en: Non-sequential
    {kNonSequential, "Non sequenziale"},
    // pl: Czujnik ORBINA/AEB1050
    // en: ORBINA/AEB1050 sender
    {kSensorOrbinaAeb1050, "Sensore ORBINA/AEB1050"},
    // pl: Czujnik 90 ohm
    // en: 90 ohm sender
    {kSensor90Ohm, "Sensore 90 ohm"},
    // pl: Czujnik rezerwy
    // en: Reserve sender
    {kSensorReserve, "Sensore riserva"},
    // pl: Inny - wysoka rezystancja
    // en: Other - high resistance
    {kSensorOtherHigh, "Altro - alta resistenza"},
    // pl: Inny - niska rezystancja
    // en: Other - low resistance
    {kSensorOtherLow, "Altro - bassa resistenza"},
    // pl: Napięciowy - CNG
    // en: Voltage output - CNG
    {kSensorVoltageCng, "Uscita in tensione - CNG"},
    // pl: Nieprawidłowe wartości.
    // en: Invalid values.
    {kInvalidValues, "Valori non validi."},
    // pl: Powinny być wprowadzone w porządku rosnącym lub malejącym.
    // en: They must be entered in ascending or descending order.
    {kValuesMustBeOrdered, "Devono essere inseriti in ordine crescente o decrescente."},
    // pl: Wersja sterownika
    // en: Controller version
    {kFirmwareVersion, "Versione centralina"},
    // pl: Ilość wtryskiwaczy
    // en: Number of injectors
    {kInjectorCount, "Numero iniettori"},
    // pl: Data produkcji
    // en: Production date
    {kProductionDate, "Data di produzione"},
    // pl: Czas pracy - benzyna
    // en: Running time - petrol
    {kPetrolWorkTime, "Tempo di lavoro - benzina"},
    // pl: Czas pracy - LPG
    // en: Running time - LPG
    {kLpgWorkTime, "Tempo di lavoro - GPL"},
    // pl: Wyłączony
    // en: Off
    {kInspectionOff, "Disattivato"},
    // pl: RPM x 1000
    // en: RPM x 1000
    {kRpmDial, "RPM x 1000"},
    // pl: T. LPG [C]
    // en: LPG temp. [C]
    {kGasTempDial, "T. GPL [C]"},
    // pl: Ciśnienie [kPa]
    // en: Pressure [kPa]
    {kPressureDial, "Pressione [kPa]"},
    // pl: Brak dostępu do portu szeregowego. Dodaj użytkownika do grupy dialout (sudo usermod -aG dialout $USER) i zaloguj się ponownie.
    // en: No access to the serial port. Add the user to the dialout group (sudo usermod -aG dialout $USER) and log in again.
    {kSerialAccessHint, "Nessun accesso alla porta seriale. Aggiungere l'utente al gruppo dialout (sudo usermod -aG dialout $USER) e accedere di nuovo."},
    // pl: Nie znaleziono sterownika.
    // en: No controller found.
    {kCliControllerNotFound, "Nessuna centralina trovata."},
    // pl: Bez potwierdzenia opcją --yes odpowiedź brzmi: nie.
    // en: Without confirmation by --yes the answer is no.
    {kCliQuestionRefused, "Senza conferma con --yes la risposta è no."},
    // pl: Utracono połączenie ze sterownikiem.
    // en: Lost the link to the controller.
    {kCliLinkLost, "Persa la connessione con la centralina."},
    // pl: Połączenie ze sterownikiem przywrócone.
    // en: Reconnected to the controller.
    {kCliReconnected, "Connessione con la centralina ripristinata."},
    // pl: Sterownik nie podaje danych diagnostycznych na żywo.
    // en: The controller does not deliver live diagnostics.
    {kCliNoDiagnostics, "La centralina non fornisce dati diagnostici in tempo reale."},
    // pl: Nie można utworzyć pliku zapisu diagnostyki: 
    // en: Cannot create the diagnostics recording file: 
    {kCliRecordFileFailed, "Impossibile creare il file di registrazione della diagnostica: "},
    // pl: Nie można uruchomić symulowanego sterownika: 
    // en: Cannot start the simulated controller: 
    {kCliSimulatorFailed, "Impossibile avviare la centralina simulata: "},
    // pl: Nieznany klucz ustawień: 
    // en: Unknown settings key: 
    {kCliUnknownKey, "Chiave di impostazione sconosciuta: "},
    // pl: Brak błędów urządzenia.
    // en: No controller errors.
    {kCliNoErrors, "Nessun errore della centralina."},
    // pl: Numer seryjny
    // en: Serial number
    {kCliSerialNumber, "Numero di serie"},
    // pl: Diagnostyka na żywo
    // en: Live diagnostics
    {kCliLiveDiagnostics, "Diagnostica in tempo reale"},
    // pl: Port szeregowy
    // en: Serial port
    {kCliSerialPort, "Porta seriale"},
    // pl: tak
    // en: yes
    {kCliYes, "sì"},
    // pl: nie
    // en: no
    {kCliNo, "no"},
    // pl: Tryb demonstracyjny
    // en: Demonstration mode
    {kCliDemoMode, "Modalità dimostrativa"},
    // pl: Proszę czekać...
    // en: Please wait...
    {kPleaseWait, "Attendere prego..."},
    // pl: Nie można otworzyć dokumentacji.
    // en: Cannot open the documentation.
    {kCannotOpenDocumentation, "Impossibile aprire la documentazione."},
    // pl: Tak
    // en: Yes
    {kYes, "Sì"},
    // pl: Nie
    // en: No
    {kNo, "No"},
    // pl: Anuluj
    // en: Cancel
    {kCancel, "Annulla"},
    // pl: OK
    // en: OK
    {kOk, "OK"},
    // pl: Wersja
    // en: Version
    {kVersion, "Versione"},
    // pl: Program do konfiguracji i diagnostyki sterownika sekwencyjnego wtrysku gazu.
    // en: Configuration and diagnostic program for the sequential gas injection controller.
    {kAboutProgram, "Programma di configurazione e diagnosi della centralina di iniezione sequenziale del gas."},
    // pl: DEMO
    // en: DEMO
    {kDemo, "DEMO"},
    // pl: Nie wczytano pliku firmware
    // en: No firmware file has been read
    {kFwStatusEmpty, "Nessun file firmware letto"},
    // pl: Plik firmware jest poprawny
    // en: The firmware file is valid
    {kFwStatusOk, "Il file firmware è valido"},
    // pl: Nie można otworzyć pliku firmware
    // en: Cannot open the firmware file
    {kFwStatusCannotOpen, "Impossibile aprire il file firmware"},
    // pl: Plik firmware jest za krótki (niepełny nagłówek)
    // en: The firmware file is too short (incomplete header)
    {kFwStatusShortHeader, "Il file firmware è troppo corto (intestazione incompleta)"},
    // pl: Zapowiedziana długość danych przekracza 90112 bajtów
    // en: The announced data length exceeds 90112 bytes
    {kFwStatusTooLong, "La lunghezza dei dati dichiarata supera 90112 byte"},
    // pl: Plik firmware zawiera mniej danych niż zapowiada nagłówek
    // en: The firmware file holds less data than its header announces
    {kFwStatusShortPayload, "Il file firmware contiene meno dati di quanti ne dichiari l'intestazione"},
    // pl: Plik firmware zawiera za mało danych
    // en: The firmware file holds too little data
    {kFwStatusTooShort, "Il file firmware contiene troppo pochi dati"},
    // pl: Błędna suma kontrolna pliku firmware
    // en: Wrong check value of the firmware file
    {kFwStatusBadCheck, "Checksum del file firmware errata"},
    // pl: Nieobsługiwany znacznik formatu pliku firmware
    // en: Unsupported format mark of the firmware file
    {kFwFormatUnsupported, "Marcatore di formato del file firmware non supportato"},
    // pl: Plik firmware
    // en: Firmware file
    {kCliFirmwareFile, "File firmware"},
    // pl: Wersja pliku firmware
    // en: Firmware file version
    {kCliImageVersion, "Versione del file firmware"},
    // pl: Rodzina urządzeń
    // en: Device family
    {kCliDeviceFamily, "Famiglia di dispositivi"},
    // pl: Znacznik formatu
    // en: Format mark
    {kCliFormatMark, "Marcatore di formato"},
    // pl: Opis
    // en: Description
    {kCliFreeText, "Descrizione"},
    // pl: Długość danych
    // en: Data length
    {kCliPayloadLength, "Lunghezza dati"},
    // pl: Rozmiar obrazu
    // en: Image size
    {kCliImageSize, "Dimensione immagine"},
    // pl: Liczba stron
    // en: Pages
    {kCliPageCount, "Numero di pagine"},
    // pl: Zapisana suma kontrolna
    // en: Stored check value
    {kCliStoredCheck, "Checksum memorizzata"},
    // pl: Obliczona suma kontrolna
    // en: Computed check value
    {kCliComputedCheck, "Checksum calcolata"},
    // pl: Stan pliku
    // en: File state
    {kCliFileState, "Stato del file"},
    // pl: Firmware sterownika został zaktualizowany.
    // en: The controller firmware has been updated.
    {kCliFirmwareUpdated, "Il firmware della centralina è stato aggiornato."},

    // Map creation and the time-correction curve
    // pl: Nie można odczytać pliku zapisu diagnostyki: 
    // en: Cannot read the diagnostics recording file: 
    {kCliRecordingUnreadable, "Impossibile leggere il file di registrazione diagnostica: "},
    // pl: To nie jest plik zapisu diagnostyki: 
    // en: This is not a diagnostics recording file: 
    {kCliNotARecording, "Questo non è un file di registrazione diagnostica: "},
    // pl: Zapis nie zawiera przedziału podciśnienia z danymi na obu paliwach: korekty są zerowe.
    // en: The recording holds no vacuum range with data on both fuels: the corrections are zero.
    {kCliNoMapData, "La registrazione non contiene intervalli di depressione con dati su entrambi i carburanti: correzioni nulle."},
    // Settings groups read from the controller
    // pl: Nie odczytano ze sterownika grup ustawień: 
    // en: Settings groups not read from the controller: 
    {kSettingsGroupsNotRead, "Gruppi di impostazioni non letti dalla centralina: "},
    // pl: Nic nie zapisano: nie można odczytać ze sterownika grup ustawień, które zapis musi zachować: 
    // en: Nothing was written: the settings groups the write must keep could not be read from the controller: 
    {kKeptGroupsNotRead, "Nulla è stato scritto: impossibile leggere dalla centralina i gruppi di impostazioni che la scrittura deve conservare: "},
    // Settings screen and q385ctl set
    // pl: Wartość spoza listy: 
    // en: Value not offered: 
    {kCliValueNotOffered, "Valore non previsto: "},
    // pl: Dozwolone wartości: 
    // en: Values offered: 
    {kCliOfferedValues, "Valori ammessi: "},
    // Auto-calibration: restoring the emulator delay, q385ctl calibrate and adjust
    // pl: Nie udało się przywrócić opóźnienia emulatora w sterowniku - sprawdź ustawienia!
    // en: The emulator delay could not be restored in the controller - check the settings!
    {kCalibDelayRestoreFailed, "Impossibile ripristinare il ritardo dell'emulatore nella centralina - controllare le impostazioni!"},
    // pl: Autokalibracja: silnik rozgrzany, stabilne wolne obroty. Sterownik zostanie kilka razy przełączony między benzyną a LPG, a wyliczona poprawka zostanie wpisana do wszystkich cylindrów. Aby rozpocząć, dodaj --yes.
    // en: Auto-calibration: the engine must be warm and idle steadily. The controller will be switched between petrol and LPG several times and the computed correction written to every cylinder. Add --yes to start.
    {kCliCalibrateExplain, "Autocalibrazione: il motore deve essere caldo e al minimo stabile. La centralina verrà commutata più volte tra benzina e LPG e la correzione calcolata verrà scritta per tutti i cilindri. Aggiungere --yes per iniziare."},
    // pl: Autokalibracja w toku
    // en: Auto-calibration running
    {kCliCalibrating, "Autocalibrazione in corso"},
    // pl: Poprawka końcowa (ms)
    // en: Final correction (ms)
    {kCliFinalCorrection, "Correzione finale (ms)"},
    // pl: Autokalibracja przerwana
    // en: Auto-calibration stopped
    {kCliCalibrateStopped, "Autocalibrazione interrotta"},
    // pl: Poprawki cylindrów (ms)
    // en: Cylinder corrections (ms)
    {kCliMainCorrections, "Correzioni dei cilindri (ms)"},
    // Workshop screens: fuel-level sensor, device information, service tools, installer password
    // pl: Sterownik nie ma zapisanych danych montażowych.
    // en: The controller holds no installation data.
    {kNoMountData, "La centralina non contiene dati di installazione."},
    // pl: Silnik nie pracuje na LPG: wtryskiwacze można przełączać tylko podczas pracy na LPG.
    // en: The engine is not running on LPG: injectors can be switched only while it runs on LPG.
    {kNotOnGasNoChange, "Il motore non funziona a GPL: gli iniettori si possono commutare solo durante il funzionamento a GPL."},
    // pl: Cylinder nr
    // en: Cylinder no.
    {kCylinder, "Cilindro n."},
    // pl: Nieprawidłowe hasło.
    // en: Wrong password.
    {kWrongPassword, "Password errata."},
    // pl: Nowe hasło:
    // en: New password:
    {kNewPasswordPrompt, "Nuova password:"},
    // pl: Powtórz nowe hasło:
    // en: Repeat the new password:
    {kRepeatPasswordPrompt, "Ripeti la nuova password:"},
    // pl: Hasła nie są zgodne.
    // en: The passwords do not match.
    {kPasswordsDiffer, "Le password non coincidono."},
    // pl: Hasło musi mieć od 4 do 64 znaków i nie może zawierać znaków sterujących.
    // en: The password must have 4 to 64 characters and no control characters.
    {kPasswordRules, "La password deve avere da 4 a 64 caratteri, senza caratteri di controllo."},
    // pl: Hasło instalatora zostało zmienione.
    // en: The installer password has been changed.
    {kPasswordChanged, "La password dell'installatore è stata cambiata."},
    // pl: Nie można zapisać hasła w konfiguracji programu.
    // en: The password cannot be saved in the program's configuration.
    {kPasswordSaveFailed, "Impossibile salvare la password nella configurazione del programma."},
    // pl: Czy zaprogramować sterownik tym plikiem?
    // en: Program the controller with this file?
    {kFirmwareConfirm, "Programmare la centralina con questo file?"},
    // pl: Wysłane strony:
    // en: Pages sent:
    {kFwPagesSent, "Pagine inviate:"},
    // Settings backups, restore and comparison
    // pl: Nic nie zapisano: bez wszystkich ustawień odczytanych ze sterownika nie można zrobić kopii zapasowej. Nie odczytano grup: 
    // en: Nothing was written: without all settings read from the controller no backup can be made. Groups not read: 
    {kBackupSettingsNotRead, "Nulla è stato scritto: senza tutte le impostazioni lette dalla centralina non si può fare una copia di sicurezza. Gruppi non letti: "},
    // pl: Nic nie zapisano: nie można zapisać kopii zapasowej ustawień: 
    // en: Nothing was written: the settings backup cannot be saved: 
    {kBackupWriteFailed, "Nulla è stato scritto: impossibile salvare la copia di sicurezza delle impostazioni: "},
    // pl: Nie można utworzyć katalogu kopii zapasowych; zapis odbędzie się bez kopii: 
    // en: The backups folder cannot be created; writing goes on without a backup: 
    {kBackupNoDirectory, "Impossibile creare la cartella delle copie di sicurezza; la scrittura prosegue senza copia: "},
    // pl: Czy wpisać do sterownika kopię ustawień z 
    // en: Write the settings backup of this date to the controller: 
    {kRestoreBackupQuestion, "Scrivere nella centralina la copia delle impostazioni del "},
    // pl: Przywróć kopię ustawień...
    // en: Restore settings backup...
    {kRestoreBackupMenu, "Ripristina copia delle impostazioni..."},
    // pl: Przywróć kopię ustawień
    // en: Restore settings backup
    {kRestoreBackupTitle, "Ripristina copia delle impostazioni"},
    // pl: Data i godzina
    // en: Date and time
    {kRestoreBackupDate, "Data e ora"},
    // pl: Różne ustawienia
    // en: Settings that differ
    {kRestoreBackupDifferences, "Impostazioni diverse"},
    // pl: Brak kopii zapasowych ustawień tego sterownika.
    // en: There are no settings backups of this controller.
    {kRestoreBackupNone, "Non ci sono copie delle impostazioni di questa centralina."},
    // pl: Przywróć
    // en: Restore
    {kRestoreBackupButton, "Ripristina"},
    // pl: nieczytelna
    // en: unreadable
    {kRestoreBackupUnreadable, "illeggibile"},
    // Live chart, recording and replay
    // pl: Pominięte uszkodzone wiersze zapisu: 
    // en: Damaged recording lines skipped: 
    {kReplayDamagedLines, "Righe danneggiate della registrazione saltate: "},
    // pl: Plik nie zawiera żadnej próbki diagnostyki: 
    // en: The file holds no diagnostics sample: 
    {kReplayNoSamples, "Il file non contiene alcun campione della diagnostica: "},
    // pl: Trwa odtwarzanie zapisu diagnostyki: polecenia dla sterownika są niedostępne. Zakończ odtwarzanie, aby połączyć się ze sterownikiem.
    // en: A diagnostics recording is being replayed: commands to the controller are not available. End the replay to connect to the controller.
    {kReplayRefused, "È in corso la riproduzione di una registrazione della diagnostica: i comandi alla centralina non sono disponibili. Terminare la riproduzione per collegarsi alla centralina."},
    // pl: Rozpocznij zapis diagnostyki...
    // en: Start diagnostics recording...
    {kRecordStart, "Avvia registrazione diagnostica..."},
    // pl: Zakończ zapis diagnostyki
    // en: Stop diagnostics recording
    {kRecordStop, "Ferma registrazione diagnostica"},
    // pl: Odtwórz zapis diagnostyki...
    // en: Replay a diagnostics recording...
    {kReplayOpen, "Riproduci registrazione diagnostica..."},
    // pl: Zakończ odtwarzanie
    // en: End replay
    {kReplayLeave, "Termina riproduzione"},
    // pl: ZAPIS
    // en: REC
    {kRecordingIndicator, "REC"},
    // pl: ODTWARZANIE
    // en: REPLAY
    {kReplayIndicator, "RIPRODUZIONE"},
    // pl: Wykres
    // en: Chart
    {kChartCaption, "Grafico"},
    // pl: Pauza
    // en: Pause
    {kChartPause, "Pausa"},
    // pl: Wznów
    // en: Resume
    {kChartResume, "Riprendi"},
    // pl: Zapisy diagnostyki
    // en: Diagnostics recordings
    {kRecordingFilter, "Registrazioni diagnostica"},
    // pl: Zapis diagnostyki wymaga połączenia ze sterownikiem.
    // en: Recording needs a connection to the controller.
    {kRecordNeedsLink, "La registrazione della diagnostica richiede il collegamento alla centralina."},
    // Failure state
    // pl: Przesłane strony firmware: 
    // en: Firmware pages sent: 
    {kFlashStatePages, "Pagine firmware inviate: "},
    // pl: Sterownik jest w trybie programowania i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    // en: The controller is in programming mode and will not run the car until a flash completes.
    {kFlashStateInLoader, "La centralina è in modalità di programmazione e non farà funzionare l'auto finché la programmazione non sarà completata."},
    // pl: Sterownik mógł pozostać w trybie programowania; wtedy nie odpowiada i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    // en: The controller may have stayed in programming mode; it then does not answer and will not run the car until a flash completes.
    {kFlashStateMaybeInLoader, "La centralina potrebbe essere rimasta in modalità di programmazione; in tal caso non risponde e non farà funzionare l'auto finché la programmazione non sarà completata."},
    // pl: Aby dokończyć programowanie, uruchom: 
    // en: To complete the programming, run: 
    {kFlashRecoverCommand, "Per completare la programmazione, eseguire: "},
    // pl: Aby dokończyć programowanie, wybierz ponownie aktualizację firmware na ekranie informacji o urządzeniu: program zaproponuje zaprogramowanie sterownika w trybie programowania.
    // en: To complete the programming, choose the firmware update again on the device information screen: the program will offer to program the controller in programming mode.
    {kFlashRecoverWindow, "Per completare la programmazione, scegliere di nuovo l'aggiornamento del firmware nella schermata delle informazioni sul dispositivo: il programma proporrà di programmare la centralina in modalità di programmazione."},
    // pl: Sterownik nie odpowiada. Jeśli aktualizacja firmware została przerwana, czeka on w trybie programowania.\nCzy zaprogramować go od nowa całym plikiem firmware przez port 
    // en: The controller does not answer. If a firmware update was interrupted, it is waiting in programming mode.\nProgram it again with the whole firmware file through port 
    {kFlashRecoverQuestion, "La centralina non risponde. Se un aggiornamento del firmware è stato interrotto, attende in modalità di programmazione.\nRiprogrammarla con l'intero file firmware tramite la porta "},
    // pl: Żaden sterownik w trybie programowania nie odpowiada na porcie 
    // en: No controller in programming mode answers on port 
    {kFlashRecoverNoAnswer, "Nessuna centralina in modalità di programmazione risponde sulla porta "},
    // pl: Zapisane grupy ustawień: 
    // en: Settings groups written: 
    {kWriteStateWritten, "Gruppi di impostazioni scritti: "},
    // pl: Niezapisane grupy ustawień: 
    // en: Settings groups not written: 
    {kWriteStateNotWritten, "Gruppi di impostazioni non scritti: "},
    // pl: Nic nie zostało zapisane: sterownik ma nadal swoje dotychczasowe ustawienia.
    // en: Nothing was written: the controller still holds its previous settings.
    {kWriteStateNothing, "Non è stato scritto nulla: la centralina conserva le impostazioni precedenti."},
    // pl: Sterownik ma teraz część nowych i część dotychczasowych ustawień. Ponowny zapis tego samego pliku dokończy zmianę.
    // en: The controller now holds some new and some previous settings. Writing the same file again completes the change.
    {kWriteStateAgainFile, "La centralina ha ora in parte impostazioni nuove e in parte precedenti. Scrivere di nuovo lo stesso file completa la modifica."},
    // pl: Sterownik ma teraz część fabrycznych i część dotychczasowych ustawień. Ponowne przywrócenie ustawień fabrycznych dokończy zmianę.
    // en: The controller now holds some factory and some previous settings. Restoring the factory settings again completes the change.
    {kWriteStateAgainFactory, "La centralina ha ora in parte impostazioni di fabbrica e in parte precedenti. Ripristinare di nuovo le impostazioni di fabbrica completa la modifica."},
    // pl: Wszystkie grupy zostały zapisane, ale sterownik nie potwierdził ponownego uruchomienia; nowe ustawienia zaczną działać po jego ponownym uruchomieniu.
    // en: All groups were written, but the controller did not confirm its restart; the new settings take effect once it restarts.
    {kWriteStateRestartFailed, "Tutti i gruppi sono stati scritti, ma la centralina non ha confermato il riavvio; le nuove impostazioni avranno effetto al suo riavvio."},
    // Bad input: settings and language files, output files, standard output
    // pl: Nie podano nazwy pliku.
    // en: No file name was given.
    {kFileNoName, "Nessun nome di file indicato."},
    // pl: to nie jest zwykły plik
    // en: not a regular file
    {kFileNotRegular, "non è un file normale"},
    // pl: plik jest za duży
    // en: the file is too large
    {kFileTooLarge, "il file è troppo grande"},
    // pl: Wartość w pliku ustawień nie jest liczbą
    // en: A value in the settings file is not a number
    {kSettingsValueNotNumber, "Un valore nel file delle impostazioni non è un numero"},
    // pl: Wartość w pliku ustawień jest poza zakresem
    // en: A value in the settings file is out of range
    {kSettingsValueOutOfRange, "Un valore nel file delle impostazioni è fuori intervallo"},
    // pl: wiersz
    // en: line
    {kSettingsFileLine, "riga"},
    // pl: liczba całkowita
    // en: a whole number
    {kSettingsWholeNumber, "numero intero"},
    // pl: Nie można zapisać wyników na standardowe wyjście: 
    // en: Cannot write the output to standard output: 
    {kStdoutWriteFailed, "Impossibile scrivere i risultati sull'output standard: "},
    // pl: Nie można zapisać pliku zapisu diagnostyki: 
    // en: Cannot write the diagnostics recording file: 
    {kRecordingWriteFailed, "Impossibile scrivere il file di registrazione della diagnostica: "},
    // pl: Zapisane dotąd próbki pozostały w pliku: 
    // en: The samples recorded so far are kept in the file: 
    {kRecordingPartKept, "I campioni registrati finora sono rimasti nel file: "},
    // pl: Utracono połączenie ze sterownikiem podczas odczytu ustawień.
    // en: The connection to the controller was lost while reading the settings.
    {kCliLinkLostDuringRead, "Connessione con la centralina persa durante la lettura delle impostazioni."},
    // pl: Mapa wtrysku w sterowniku nie zgadza się ze swoją sumą kontrolną: jej zapis został przerwany. Kopia zapasowa zachowa mapę taką, jaką sterownik ma teraz (oznaczoną jako uszkodzona), a zapis pliku ustawień lub ustawień fabrycznych zapisze ją na nowo.
    // en: The injection map in the controller does not match its check value: writing it was cut short. The backup keeps the map as the controller holds it now (marked damaged), and writing a settings file or the factory settings writes it anew.
    {kMapCheckValueWrong, "La mappa di iniezione nella centralina non corrisponde alla sua somma di controllo: la sua scrittura è stata interrotta. La copia di sicurezza conserva la mappa così come la centralina la contiene ora (segnata come danneggiata), e la scrittura di un file di impostazioni o delle impostazioni di fabbrica la riscrive da capo."},
    // pl: Zapis mapy wtrysku został przerwany: mapa w sterowniku może nie zgadzać się ze swoją sumą kontrolną. Ponowny zapis zachowa ją w kopii zapasowej taką, jaką sterownik ma (oznaczoną jako uszkodzona), i zapisze mapę na nowo.
    // en: Writing the injection map was cut short: the map in the controller may not match its check value. Writing again keeps it in the backup as the controller holds it (marked damaged) and writes the map anew.
    {kWriteStateMapCut, "La scrittura della mappa di iniezione è stata interrotta: la mappa nella centralina può non corrispondere alla sua somma di controllo. Una nuova scrittura la conserva nella copia di sicurezza così come la centralina la contiene (segnata come danneggiata) e riscrive la mappa da capo."},
    // pl: Sterownik odpowiada normalnie, więc nie jest w trybie programowania; nic nie zaprogramowano. Firmware zmienia zwykła aktualizacja (q385ctl flash PLIK, bez --recover). Port: 
    // en: The controller answers normally, so it is not in programming mode; nothing was programmed. A plain update changes its firmware (q385ctl flash FILE, without --recover). Port: 
    {kFlashRecoverControllerAnswers, "La centralina risponde normalmente, quindi non è in modalità di programmazione; non è stato programmato nulla. Il firmware si cambia con un aggiornamento normale (q385ctl flash FILE, senza --recover). Porta: "},
    // pl: Port jest zajęty przez inny program: 
    // en: The port is in use by another program: 
    {kPortBusy, "La porta è occupata da un altro programma: "},
    // pl: Zamknij program, który używa portu, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: Close the program that uses the port, or wait until it has finished, and try again.
    {kPortBusyWayOut, "Chiudere il programma che usa la porta, o attendere che finisca, e riprovare."},
    // pl: Sprawdzone porty: 
    // en: Ports tried: 
    {kCliPortsTried, "Porte provate: "},
    // pl: Nie ma żadnego portu szeregowego do sprawdzenia (podaj go opcją --port).
    // en: There is no serial port to try (name one with --port).
    {kCliNoPortsToTry, "Non c'è nessuna porta seriale da provare (indicarne una con --port)."},
    // pl: Sprawdź, czy kabel diagnostyczny jest podłączony do sterownika i do komputera, czy zapłon jest włączony i czy użytkownik należy do grupy dialout (sudo usermod -aG dialout $USER, potem zaloguj się ponownie).
    // en: Check that the diagnostic cable is connected to the controller and to the computer, that the ignition is on and that the user is in the dialout group (sudo usermod -aG dialout $USER, then log in again).
    {kCliControllerCheck, "Verificare che il cavo diagnostico sia collegato alla centralina e al computer, che il quadro sia acceso e che l'utente appartenga al gruppo dialout (sudo usermod -aG dialout $USER, poi accedere di nuovo)."},
    // pl: Sterownik przechowuje inną wartość niż wybrana: 
    // en: The controller holds another value than the one chosen: 
    {kSetHeldOtherValue, "La centralina contiene un valore diverso da quello scelto: "},
    // pl: Wartość została zapisana, ale nie udało się jej odczytać ze sterownika; sprawdź połączenie i odczytaj ustawienia ponownie: 
    // en: The value was written, but it could not be read back from the controller; check the connection and read the settings again: 
    {kSetNotReadBack, "Il valore è stato scritto, ma non è stato possibile rileggerlo dalla centralina; controllare il collegamento e leggere di nuovo le impostazioni: "},
    // pl: Ta wartość nie jest dostępna dla czujnika temperatury ustawionego w sterowniku; nic nie zostało zapisane: 
    // en: This value is not available for the temperature sensor set in the controller; nothing was written: 
    {kSetNotOfferedForSensor, "Questo valore non è disponibile per il sensore di temperatura impostato nella centralina; non è stato scritto nulla: "},
    // pl: Sterownik nie przechowuje tego ustawienia: 
    // en: The controller does not keep this setting: 
    {kSettingNotKept, "La centralina non memorizza questa impostazione: "},
    // pl: To ustawienie wymaga oprogramowania sterownika w wersji 2.0 lub nowszej; wersja sterownika: 
    // en: This setting needs controller firmware 2.0 or later; the controller's version: 
    {kSettingNeedsFirmware2, "Questa impostazione richiede il firmware della centralina 2.0 o successivo; versione della centralina: "},
    // pl: Sterownik ma już zapisane dane montażowe zakładu: 
    // en: The controller already holds the installation data of the workshop: 
    {kMountDataLocked, "La centralina contiene già i dati di installazione dell'officina: "},
    // pl: Nazwę zakładu można zmienić dopiero po skasowaniu danych montażowych hasłem instalatora (install-data clear).
    // en: The workshop name can be changed only after the installation data have been cleared with the installer password (install-data clear).
    {kMountDataClearFirst, "Il nome dell'officina può essere cambiato solo dopo aver cancellato i dati di installazione con la password dell'installatore (install-data clear)."},
    // pl: Podaj obecne hasło instalatora:
    // en: Enter the current installer password:
    {kCurrentPasswordPrompt, "Inserire la password attuale dell'installatore:"},
    // pl: Nie można odczytać pliku konfiguracji programu: 
    // en: The program's configuration file cannot be read: 
    {kConfigUnreadable, "Impossibile leggere il file di configurazione del programma: "},
    // pl: Plik pozostał bez zmian i hasło instalatora nie może zostać sprawdzone. Napraw lub usuń ten plik; po usunięciu obowiązuje znowu hasło producenta, a nazwa zakładu i ostatni port zostają zapomniane.
    // en: The file was left as it is, and the installer password cannot be checked. Repair or remove the file; once it is removed the maker's password applies again, and the workshop name and the last port are forgotten.
    {kConfigUnreadableWayOut, "Il file è rimasto invariato e la password dell'installatore non può essere verificata. Riparare o eliminare il file; dopo l'eliminazione vale di nuovo la password del produttore e il nome dell'officina e l'ultima porta vengono dimenticati."},
    // pl: plik jest uszkodzony
    // en: the file is damaged
    {kFileDamaged, "il file è danneggiato"},
    // pl: zapisane hasło instalatora jest uszkodzone
    // en: the stored installer password is damaged
    {kPasswordValueDamaged, "la password dell'installatore memorizzata è danneggiata"},
    // pl: Silnik nie pracuje: sterownik nie podaje obrotów ani czasów wtrysku. Uruchom silnik, rozgrzej go i pozostaw na wolnych obrotach, a potem uruchom kalibrację ponownie.
    // en: The engine is not running: the controller reports no engine speed and no injection times. Start the engine, let it warm up and idle, then start the calibration again.
    {kCalibEngineStopped, "Il motore non è in moto: la centralina non rileva né giri né tempi di iniezione. Avviare il motore, lasciarlo scaldare al minimo e poi riavviare la calibrazione."},
    // pl: Poprawka nie jest liczbą: 
    // en: The correction is not a number: 
    {kCorrectionNotNumber, "La correzione non è un numero: "},
    // pl: Poprawka musi mieścić się w zakresie -3.00 … 6.00 ms: 
    // en: The correction must be within -3.00 … 6.00 ms: 
    {kCorrectionOutOfRange, "La correzione deve essere compresa tra -3.00 … 6.00 ms: "},
    // pl: Nieznane polecenie: 
    // en: Unknown command: 
    {kCliUnknownCommand, "Comando sconosciuto: "},
    // pl: Nieznana opcja: 
    // en: Unknown option: 
    {kCliUnknownOption, "Opzione sconosciuta: "},
    // pl: Brak wartości dla: 
    // en: A value is missing for: 
    {kCliMissingValue, "Manca il valore per: "},
    // pl: Nie podano polecenia.
    // en: No command given.
    {kCliNoCommand, "Nessun comando indicato."},
    // pl: Polecenia i opcje opisuje: q385ctl --help
    // en: The commands and options are described by: q385ctl --help
    {kCliSeeHelp, "Comandi e opzioni sono descritti da: q385ctl --help"},
    // pl: Nie można zapisać śladu łącza do pliku: 
    // en: Cannot write the line trace to the file: 
    {kTraceFileFailed, "Impossibile scrivere la traccia della linea nel file: "},
    // pl: Tego nie można teraz przerwać; kończę.
    // en: This cannot be stopped now; finishing.
    {kCannotStopNow, "Non è possibile interrompere ora; completamento in corso."},
    // pl: Plik firmware jest przeznaczony dla innej rodziny sterowników. Rodzina pliku: 
    // en: The firmware file is meant for another controller family. The file's family: 
    {kFirmwareWrongFamily, "Il file firmware è destinato a un'altra famiglia di centraline. Famiglia del file: "},
    // pl: Rodzina sterownika: 
    // en: The controller's family: 
    {kFirmwareControllerFamily, "Famiglia della centralina: "},
    // pl: Plik języka jest uszkodzony lub nie można go odczytać; teksty są wyświetlane po polsku: 
    // en: The language file is damaged or cannot be read; texts are shown in Polish: 
    {kLangFileDamaged, "Il file della lingua è danneggiato o illeggibile; i testi sono mostrati in polacco: "},
    // pl: Kalibracja przerwana: sterownik zachował poprawkę z pierwszego przebiegu: 
    // en: Calibration stopped: the controller keeps the correction of the first pass: 
    {kCalibStoppedFirstPass, "Calibrazione interrotta: la centralina mantiene la correzione del primo passaggio: "},
    // pl: Nie ma ekranu: okno q385 potrzebuje wyświetlacza (DISPLAY lub WAYLAND_DISPLAY). Bez niego te same prace wykonuje q385ctl w wierszu poleceń, a q385 --screenshots KATALOG zapisuje obrazy ekranów.
    // en: No display: the q385 window needs one (DISPLAY or WAYLAND_DISPLAY). Without it, q385ctl does the same work on the command line, and q385 --screenshots DIRECTORY saves pictures of the screens.
    {kNoDisplay, "Nessuno schermo: la finestra q385 ne ha bisogno (DISPLAY o WAYLAND_DISPLAY). Senza, q385ctl svolge lo stesso lavoro dalla riga di comando e q385 --screenshots CARTELLA salva le immagini delle schermate."},
    // pl: Baza warsztatu nie zapisuje tej pracy ze sterownikiem: 
    // en: The workshop database is not recording this work with the controller: 
    {kWorkshopNotRecorded, "Il database dell'officina non registra questo lavoro con la centralina: "},
    // pl: Praca ze sterownikiem trwa dalej; wpisy zapisane w bazie wcześniej pozostają bez zmian. Zwolnij miejsce na dysku lub popraw uprawnienia albo wskaż inny plik bazy opcją --db.
    // en: Work with the controller goes on; the entries recorded earlier stay as they were. Free disk space or fix the permissions, or name another database file with --db.
    {kWorkshopNotRecordedWayOut, "Il lavoro con la centralina continua; le registrazioni precedenti restano invariate. Liberare spazio sul disco o correggere i permessi, oppure indicare un altro file con --db."},
    // pl: Baza warsztatu była do końca pracy zajęta przez inny program, więc zdarzenia tej pracy ze sterownikiem nie zostały w niej zapisane: 
    // en: The workshop database was held by another program until the end of the work, so the events of this work with the controller were not recorded in it: 
    {kWorkshopBusyEventsLost, "Il database dell'officina è rimasto occupato da un altro programma fino alla fine del lavoro, quindi gli eventi di questo lavoro con la centralina non vi sono stati registrati: "},
    // pl: Praca ze sterownikiem nie zależy od bazy. Zamknij inny program, który używa bazy warsztatu, zanim zaczniesz następną pracę.
    // en: The work with the controller does not depend on the database. Close the other program that uses the workshop database before you start the next work.
    {kWorkshopBusyEventsLostWayOut, "Il lavoro con la centralina non dipende dal database. Chiudere l'altro programma che usa il database dell'officina prima di iniziare il lavoro successivo."},
    // pl: plik bazy lub jej katalog jest tylko do odczytu
    // en: the database file or its folder is read-only
    {kWorkshopReadOnly, "il file del database o la sua cartella è di sola lettura"},
    // pl: brak miejsca na dysku
    // en: the disk is full
    {kWorkshopFull, "il disco è pieno"},
    // pl: plik bazy jest uszkodzony
    // en: the database file is damaged
    {kWorkshopDamaged, "il file del database è danneggiato"},
    // pl: baza jest zajęta przez inny program
    // en: another program holds the database
    {kWorkshopBusy, "il database è occupato da un altro programma"},
    // pl: nie można otworzyć pliku bazy
    // en: the database file cannot be opened
    {kWorkshopCannotOpen, "impossibile aprire il file del database"},
    // pl: Plik bazy warsztatu był uszkodzony i został przeniesiony (nie usunięty) do: 
    // en: The workshop database file was damaged and has been moved (not deleted) to: 
    {kWorkshopMovedAside, "Il file del database dell'officina era danneggiato ed è stato spostato (non eliminato) in: "},
    // pl: Rozpoczęto nową bazę warsztatu; praca ze sterownikiem trwa dalej i jest w niej zapisywana.
    // en: A new workshop database was started; work with the controller goes on and is recorded in it.
    {kWorkshopNewStarted, "È stato avviato un nuovo database dell'officina; il lavoro con la centralina continua e vi viene registrato."},
    // pl: Numer VIN musi mieć 17 znaków: cyfry i litery A–Z bez I, O i Q: 
    // en: A VIN has 17 characters: digits and the letters A–Z without I, O and Q: 
    {kVinInvalid, "Il VIN deve avere 17 caratteri: cifre e lettere A–Z senza I, O e Q: "},
    // pl: Podaj co najmniej jedną daną pojazdu: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    // en: Give at least one vehicle detail: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    {kVehicleNothingToSet, "Indicare almeno un dato del veicolo: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone."},
    // pl: Zapisano pojazd sterownika: 
    // en: Vehicle of the controller saved: 
    {kVehicleSaved, "Veicolo della centralina salvato: "},
    // pl: Do tego sterownika nie przypisano pojazdu: 
    // en: No vehicle is attached to this controller: 
    {kVehicleNone, "A questa centralina non è associato alcun veicolo: "},
    // pl: Usunięto właściciela i telefon pojazdu sterownika: 
    // en: Owner and phone erased from the vehicle of controller: 
    {kVehicleForgotten, "Cancellati proprietario e telefono del veicolo della centralina: "},
    // pl: Żaden pojazd w bazie warsztatu nie pasuje do: 
    // en: No vehicle in the workshop database matches: 
    {kVehicleNoMatch, "Nessun veicolo nel database dell'officina corrisponde a: "},
    // pl: Nie zapisano pojazdu w bazie warsztatu: 
    // en: The vehicle was not saved in the workshop database: 
    {kVehicleNotSaved, "Il veicolo non è stato salvato nel database dell'officina: "},
    // pl: Brak wizyt w bazie warsztatu.
    // en: No visits in the workshop database.
    {kWorkshopNoVisits, "Nessuna visita nel database dell'officina."},
    // pl: Baza warsztatu jeszcze nie istnieje: 
    // en: The workshop database does not exist yet: 
    {kWorkshopDbMissing, "Il database dell'officina non esiste ancora: "},
    // pl: Nie można odczytać bazy warsztatu: 
    // en: The workshop database cannot be read: 
    {kWorkshopDbUnreadable, "Impossibile leggere il database dell'officina: "},
    // pl: Ta wizyta nie ma kopii ustawień w bazie warsztatu: 
    // en: This visit has no settings backup in the workshop database: 
    {kWorkshopVisitNoBackup, "Questa visita non ha una copia delle impostazioni nel database dell'officina: "},
    // pl: Baza warsztatu jest spójna: 
    // en: The workshop database is sound: 
    {kWorkshopCheckOk, "Il database dell'officina è integro: "},
    // pl: Baza warsztatu jest uszkodzona: 
    // en: The workshop database is damaged: 
    {kWorkshopCheckFailed, "Il database dell'officina è danneggiato: "},
    // pl: Kopia bazy warsztatu zapisana: 
    // en: Copy of the workshop database written: 
    {kWorkshopCopied, "Copia del database dell'officina scritta: "},
    // pl: Nie można zapisać kopii bazy warsztatu; plik docelowy pozostał bez zmian: 
    // en: The copy of the workshop database cannot be written; the target file is unchanged: 
    {kWorkshopCopyFailed, "Impossibile scrivere la copia del database dell'officina; il file di destinazione è invariato: "},
    // pl: Kopie ustawień w bazie warsztatu:
    // en: Settings backups in the workshop database:
    {kWorkshopBackupsHeader, "Copie delle impostazioni nel database dell'officina:"},
    // pl: Baza warsztatu nie ma ustawień tego sterownika z pełnego odczytu; podłącz sterownik i utwórz raport bez QUERY: 
    // en: The workshop database holds no settings of a full read of this controller; connect it and make the report without QUERY: 
    {kWorkshopNoSnapshot, "Il database dell'officina non contiene le impostazioni di una lettura completa di questa centralina; collegarla e creare il rapporto senza QUERY: "},
    // pl: Nie sprawdzono bazy warsztatu: 
    // en: The workshop database was not checked: 
    {kWorkshopNotChecked, "Il database dell'officina non è stato controllato: "},
    // pl: trzyma ją inny program
    // en: another program holds it
    {kWorkshopHeldBy, "un altro programma lo tiene occupato"},
    // pl: utworzyła ją nowsza wersja programu: schemat 
    // en: made by a newer version of the program: schema 
    {kWorkshopNewerSchema, "creato da una versione più recente del programma: schema "},
    // pl: , ten program zna 
    // en: , this program knows 
    {kWorkshopSchemaKnown, ", questo programma conosce "},
    // pl: to potok nazwany (FIFO), nie zwykły plik
    // en: a named pipe (FIFO), not a regular file
    {kWorkshopIsFifo, "una pipe con nome (FIFO), non un file normale"},
    // pl: to katalog, nie zwykły plik
    // en: a directory, not a regular file
    {kWorkshopIsDirectory, "una cartella, non un file normale"},
    // pl: to plik urządzenia, nie zwykły plik
    // en: a device, not a regular file
    {kWorkshopIsDevice, "un dispositivo, non un file normale"},
    // pl: to nie jest baza warsztatu (ani plik SQLite)
    // en: not a workshop database (not an SQLite file)
    {kWorkshopNotSqlite, "non è un database dell'officina (non è un file SQLite)"},
    // pl: to nie jest baza warsztatu (to plik SQLite innego programu)
    // en: not a workshop database (another program's SQLite file)
    {kWorkshopOtherSqlite, "non è un database dell'officina (è il file SQLite di un altro programma)"},
    // pl: to nie jest baza warsztatu (plik SQLite bez jej oznaczenia, którego nie da się odczytać)
    // en: not a workshop database (an SQLite file without its mark that cannot be read)
    {kWorkshopUnreadableSqlite, "non è un database dell'officina (un file SQLite senza il suo contrassegno che non si riesce a leggere)"},
    // pl: Praca ze sterownikiem trwa dalej. 
    // en: Work with the controller goes on. 
    {kWorkshopWorkGoesOn, "Il lavoro con la centralina continua. "},
    // pl: Wpisy zapisane wcześniej pozostają bez zmian. Zamknij drugi program, który używa pliku bazy, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: The entries recorded earlier stay as they were. Close the other program that uses the database file, or wait until it has finished, and try again.
    {kWorkshopBusyAdvice, "Le registrazioni precedenti restano invariate. Chiudere l'altro programma che usa il file del database, oppure attendere che finisca, e riprovare."},
    // pl: Plik pozostał bez zmian. Użyj nowszej wersji programu albo wskaż inny plik bazy opcją --db.
    // en: The file was left unchanged. Use the newer version of the program, or name another database file with --db.
    {kWorkshopNewerAdvice, "Il file è rimasto invariato. Usare la versione più recente del programma, oppure indicare un altro file con --db."},
    // pl: Plik pozostał bez zmian. Wskaż plik bazy warsztatu opcją --db albo przenieś ten plik w inne miejsce.
    // en: The file was left unchanged. Name the workshop database file with --db, or move this file out of the way.
    {kWorkshopNotOursAdvice, "Il file è rimasto invariato. Indicare il file del database dell'officina con --db, oppure spostare altrove questo file."},
    // pl: Popraw uprawnienia lub ścieżkę albo wskaż inny plik bazy opcją --db.
    // en: Fix the permissions or the path, or name another database file with --db.
    {kWorkshopCannotOpenAdvice, "Correggere i permessi o il percorso, oppure indicare un altro file con --db."},
    // pl: Nie usuwaj tego pliku: odłóż go na bok i, jeśli ją masz, wstaw w jego miejsce kopię zrobioną wcześniej poleceniem workshop backup.
    // en: Do not delete this file: put it aside and, if you have one, put a copy made earlier with workshop backup in its place.
    {kWorkshopDamagedAdvice, "Non eliminare questo file: metterlo da parte e, se disponibile, mettere al suo posto una copia fatta in precedenza con workshop backup."},
    // pl: Kopia ustawień z wizyty 
    // en: The settings backup of visit 
    {kBackupAltered, "La copia delle impostazioni della visita "},
    // pl:  zmieniła się od chwili zapisania: SHA-256 zapisany 
    // en:  has changed since it was kept: SHA-256 kept 
    {kBackupAlteredKept, " è cambiata da quando è stata conservata: SHA-256 conservato "},
    // pl: , obecny 
    // en: , now 
    {kBackupAlteredNow, ", ora "},
    // pl: Nic nie wpisano do sterownika; wybierz inną kopię.
    // en: Nothing was written to the controller; choose another backup.
    {kBackupAlteredNothing, "Nella centralina non è stato scritto nulla; scegliere un'altra copia."},
    // pl: zmieniona
    // en: changed
    {kRestoreBackupAltered, "modificata"},
    // pl: Raport z montażu instalacji gazowej
    // en: Gas installation report
    {kReportTitle, "Rapporto di installazione dell'impianto a gas"},
    // pl: Zakład
    // en: Workshop
    {kReportWorkshop, "Officina"},
    // pl: Instalator
    // en: Installer
    {kReportInstaller, "Installatore"},
    // pl: Data raportu
    // en: Report date
    {kReportDate, "Data del rapporto"},
    // pl: Pojazd
    // en: Vehicle
    {kReportVehicle, "Veicolo"},
    // pl: Nr rejestracyjny
    // en: Registration plate
    {kReportPlate, "Targa"},
    // pl: Numer VIN
    // en: VIN number
    {kReportVin, "Numero VIN"},
    // pl: Marka i model
    // en: Make and model
    {kReportMakeModel, "Marca e modello"},
    // pl: Silnik [cm3]
    // en: Engine [cm3]
    {kReportEngine, "Motore [cm3]"},
    // pl: Rok produkcji
    // en: Year
    {kReportYear, "Anno"},
    // pl: Przebieg [km]
    // en: Odometer [km]
    {kReportOdometer, "Chilometraggio [km]"},
    // pl: Właściciel
    // en: Owner
    {kReportOwner, "Proprietario"},
    // pl: Telefon
    // en: Phone
    {kReportPhone, "Telefono"},
    // pl: Sterownik
    // en: Controller
    {kReportController, "Centralina"},
    // pl: Dane montażowe
    // en: Installation data
    {kReportInstallation, "Dati di installazione"},
    // pl: Data montażu instalacji
    // en: Installation date
    {kReportMountDate, "Data di installazione"},
    // pl: Montował
    // en: Installed by
    {kReportMountName, "Installato da"},
    // pl: Dysze wtryskiwaczy gazowych [mm]
    // en: Gas injector nozzles [mm]
    {kReportInjectorSize, "Ugelli degli iniettori gas [mm]"},
    // pl: Pojemność skokowa [cm3]
    // en: Engine capacity [cm3]
    {kReportEngineCapacity, "Cilindrata [cm3]"},
    // pl: Ustawienia główne
    // en: Main settings
    {kReportMainSettings, "Impostazioni principali"},
    // pl: Poprawki i kalibracja
    // en: Corrections and calibration
    {kReportCorrections, "Correzioni e calibrazione"},
    // pl: Ostatnia kalibracja
    // en: Last calibration
    {kReportLastCalibration, "Ultima calibrazione"},
    // pl: brak danych
    // en: not known
    {kReportNotKnown, "nessun dato"},
    // pl: Mapa wtrysku [%]
    // en: Injection map [%]
    {kReportMap, "Mappa di iniezione [%]"},
    // pl: Obroty silnika [obr/min]
    // en: Engine speed [rpm]
    {kReportAxisRpm, "Giri motore [giri/min]"},
    // pl: Czas wtrysku benzyny [ms]
    // en: Petrol injection time [ms]
    {kReportAxisPetrol, "Tempo di iniezione benzina [ms]"},
    // pl: Błędy przy ostatnim odczycie
    // en: Errors at the last read
    {kReportErrors, "Errori all'ultima lettura"},
    // pl: Nie odczytano
    // en: Not read
    {kReportErrorsNotRead, "Non letti"},
    // pl: Przerwana praca przy sterowniku
    // en: Interrupted work on the controller
    {kReportUnfinished, "Lavoro interrotto sulla centralina"},
    // pl: rozpoczęto i nie zakończono; odczytaj sterownik i powtórz tę pracę
    // en: started and not finished; read the controller and do this work again
    {kReportUnfinishedLine, "iniziato e non terminato; leggere la centralina e ripetere questo lavoro"},
    // pl: Następny przegląd instalacji
    // en: Next inspection of the installation
    {kReportNextInspection, "Prossima revisione dell'impianto"},
    // pl: h jazdy na LPG
    // en: h of driving on LPG
    {kReportHoursOnGas, "h di guida a GPL"},
    // pl: Podpis instalatora
    // en: Installer's signature
    {kReportSignature, "Firma dell'installatore"},
    // pl: Nie można zapisać raportu: 
    // en: The report cannot be written: 
    {kReportWriteFailed, "Impossibile scrivere il rapporto: "},
    // pl: Plik raportu nie został utworzony ani zmieniony; sprawdź katalog i wolne miejsce, a potem utwórz raport ponownie.
    // en: The report file was neither created nor changed; check the directory and the free space, then make the report again.
    {kReportFileUnchanged, "Il file del rapporto non è stato creato né modificato; controlla la cartella e lo spazio libero, poi crea di nuovo il rapporto."},
    // pl: Raport zapisuje się do pliku .pdf lub .html: 
    // en: The report is written to a .pdf or .html file: 
    {kReportBadExtension, "Il rapporto si scrive in un file .pdf o .html: "},
    // pl: Raport zapisanego pojazdu wymaga bazy danych warsztatu, której ta wersja programu nie ma; nic nie zostało zapisane. Bez QUERY raport powstaje dla podłączonego sterownika.
    // en: A report of a stored vehicle needs the workshop database, which this version of the program does not have; nothing was written. Without QUERY the report is made for the connected controller.
    {kReportNeedsDatabase, "Il rapporto di un veicolo memorizzato richiede il database dell'officina, che questa versione del programma non ha; non è stato scritto nulla. Senza QUERY il rapporto viene creato per la centralina collegata."},
    {kEditMenu, "Modifica"},
    {kUndo, "Annulla"},
    {kRedo, "Ripeti"},
    {kUndoNeedsLink, "Annullare e ripetere le modifiche richiede il collegamento alla centralina. Non è stato cambiato nulla; collegarsi e riprovare."},
    {kUndoMapFailed, "La centralina non ha accettato i valori ripristinati della mappa di iniezione. La schermata mostra ciò che la centralina contiene; riprovare."},
    {kUndoCurveFailed, "La centralina non ha accettato le correzioni ripristinate per tempi di iniezione. La schermata mostra ciò che la centralina contiene; riprovare."},
    // pl: T. LPG [°C]
    // en: LPG temp. [°C]
    {kGasTempDialCelsius, "T. GPL [°C]"},
    // pl: Praca na LPG
    // en: Running on LPG
    {kChartGasBand, "Funzionamento a GPL"},
    // pl: Skala słupków:
    // en: Bar scale:
    {kBarScaleLabel, "Scala barre:"},
    // pl: dopasowana
    // en: fitted
    {kBarScaleFitted, "adattata"},
    // pl: Obroty [rpm]
    // en: Engine speed [rpm]
    {kMapSpeedAxis, "Giri [rpm]"},
    // pl: Czas wtrysku benzyny [ms]
    // pl: mniej gazu
    // en: less gas
    {kMapLessGas, "meno gas"},
    // pl: więcej gazu
    // en: more gas
    {kMapMoreGas, "più gas"},
    // pl: Punkty w pasmach obciążenia (benzyna / LPG); zielone: dość do obliczenia
    // en: Points per load band (petrol / LPG); green: enough to compute
    {kMapCreateBandPoints, "Punti per fascia di carico (benzina / GPL); verde: sufficienti per il calcolo"},
    // pl: Kliknij, aby zobaczyć kody błędów sterownika
    // en: Click to see the controller's error codes
    {kOpenErrorCodesTip, "Fare clic per vedere i codici di errore della centralina"},
    // pl: Wygląd
    // en: Appearance
    {kThemeMenu, "Aspetto"},
    // pl: Jak pulpit
    // en: As the desktop
    {kThemeDesktop, "Come il desktop"},
    // pl: Jasny
    // en: Light
    {kThemeLight, "Chiaro"},
    // pl: Ciemny
    // en: Dark
    {kThemeDark, "Scuro"},
    // pl: Jednostka: 
    // en: Unit: 
    {kTipUnit, "Unità: "},
    // pl: Zakres: 
    // en: Range: 
    {kTipRange, "Intervallo: "},
    // pl: , krok 
    // en: , step 
    {kTipStep, ", passo "},
    // pl: Do wyboru: 
    // en: Choices: 
    {kTipChoices, "Scelte: "},
    // pl: Zaznaczone: włączone, puste: wyłączone
    // en: Ticked: on, clear: off
    {kTipCheckBox, "Spuntato: attivo, vuoto: disattivo"},
    // pl: obr/min
    // en: rpm
    {kUnitRpm, "giri/min"},
    // pl: sek
    // en: s
    {kUnitSecond, "s"},
    // The workshop screen and the vehicle dialog
    // pl: Warsztat
    // en: Workshop
    {kWsScreen, "Officina"},
    // pl: Szukaj (nr rejestracyjny, VIN, numer seryjny, właściciel):
    // en: Search (plate, VIN, serial number, owner):
    {kWsSearchLabel, "Cerca (targa, VIN, numero di serie, proprietario):"},
    // pl: Ostatnia wizyta
    // en: Last visit
    {kWsColLastVisit, "Ultima visita"},
    // pl: Data wizyty
    // en: Visit date
    {kWsColDate, "Data visita"},
    // pl: Program
    // en: Program
    {kWsColProgram, "Programma"},
    // pl: Wersja oprogramowania
    // en: Firmware version
    {kWsColFirmware, "Versione firmware"},
    // pl: Zdarzenia
    // en: Events
    {kWsColEvents, "Eventi"},
    // pl: Godzina
    // en: Time
    {kWsColTime, "Ora"},
    // pl: Rodzaj
    // en: Kind
    {kWsColKind, "Tipo"},
    // pl: Wynik
    // en: Result
    {kWsColResult, "Esito"},
    // pl: Szczegóły
    // en: Details
    {kWsColDetail, "Dettagli"},
    // pl: nieudane
    // en: failed
    {kWsResultFailed, "non riuscito"},
    // pl: nieudane: 
    // en: failed: 
    {kWsFailedCount, "non riusciti: "},
    // pl: nie dokończono
    // en: not finished
    {kWsResultUnfinished, "non terminato"},
    // pl: nie dokończone: 
    // en: not finished: 
    {kWsUnfinishedCount, "non terminati: "},
    // pl: odczyt
    // en: read
    {kWsKindRead, "lettura"},
    // pl: zapis
    // en: write
    {kWsKindWrite, "scrittura"},
    // pl: kopia ustawień
    // en: settings backup
    {kWsKindBackup, "copia delle impostazioni"},
    // pl: kalibracja
    // en: calibration
    {kWsKindCalibration, "calibrazione"},
    // pl: mapa wtrysku
    // en: injection map
    {kWsKindMap, "mappa di iniezione"},
    // pl: korekty
    // en: corrections
    {kWsKindCorrections, "correzioni"},
    // pl: kody błędów
    // en: error codes
    {kWsKindErrors, "codici di errore"},
    // pl: kasowanie błędów
    // en: errors cleared
    {kWsKindErrorsCleared, "cancellazione errori"},
    // pl: aktualizacja oprogramowania
    // en: firmware update
    {kWsKindFirmware, "aggiornamento firmware"},
    // pl: ustawienia fabryczne
    // en: factory settings
    {kWsKindFactoryReset, "impostazioni di fabbrica"},
    // pl: przegląd
    // en: inspection
    {kWsKindInspection, "revisione"},
    // pl: dane montażowe
    // en: installation data
    {kWsKindInstallation, "dati di installazione"},
    // pl: trwa
    // en: in progress
    {kWsVisitGoingOn, "in corso"},
    // pl: Nic nie znaleziono.
    // en: Nothing found.
    {kWsNothingFound, "Nessun risultato."},
    // pl: Baza warsztatu jest jeszcze pusta: powstaje przy pierwszym połączeniu ze sterownikiem. Plik: 
    // en: The workshop database is still empty: it is created at the first connection to a controller. File: 
    {kWsNoDatabase, "Il database dell'officina è ancora vuoto: viene creato al primo collegamento con una centralina. File: "},
    // pl: Nie można odczytać bazy warsztatu; praca ze sterownikiem trwa bez niej: 
    // en: The workshop database cannot be read; work with the controller goes on without it: 
    {kWsCannotOpen, "Impossibile leggere il database dell'officina; il lavoro con la centralina prosegue senza di esso: "},
    // pl: Program nie prowadzi bazy warsztatu (tryb demonstracyjny lub brak pliku bazy).
    // en: The program keeps no workshop database (demonstration mode or no database file).
    {kWsNoRecord, "Il programma non tiene un database dell'officina (modalità dimostrativa o nessun file di database)."},
    // pl: Przywróć kopię z tej wizyty
    // en: Restore this visit's backup
    {kWsRestoreButton, "Ripristina la copia di questa visita"},
    // pl: Raport...
    // en: Report...
    {kWsReportButton, "Rapporto..."},
    // pl: Pojazd...
    // en: Vehicle...
    {kWsVehicleButton, "Veicolo..."},
    // pl: Zapomnij właściciela
    // en: Forget the owner
    {kWsForgetButton, "Dimentica il proprietario"},
    // pl: Przy tej wizycie nie zachowano kopii ustawień; wybierz wizytę z zapisem (w kolumnie zdarzeń: kopia ustawień).
    // en: No settings backup was kept with this visit; choose a visit with a write (events column: settings backup).
    {kWsNoBackup, "Con questa visita non è stata conservata una copia delle impostazioni; scegli una visita con una scrittura (colonna eventi: copia delle impostazioni)."},
    // pl: Uwaga: kopia pochodzi z innego sterownika, o numerze seryjnym 
    // en: Note: the backup comes from another controller, serial number 
    {kWsOtherController, "Attenzione: la copia proviene da un'altra centralina, numero di serie "},
    // pl: Wpisywanie kopii ustawień z bazy warsztatu...
    // en: Writing the backup from the workshop database...
    {kWsRestoreWait, "Scrittura della copia dal database dell'officina..."},
    // pl: Sterownik ma teraz ustawienia z kopii.
    // en: The controller now holds the backup's settings.
    {kWsRestoreHolds, "La centralina ora contiene le impostazioni della copia."},
    // pl: Sterownik przechowuje inne wartości niż kopia w ustawieniach: 
    // en: The controller holds values other than the backup's in these settings: 
    {kWsRestoreDiffers, "La centralina contiene valori diversi dalla copia in queste impostazioni: "},
    // pl: Nie udało się odczytać ustawień ze sterownika po zapisie; sprawdź połączenie i odczytaj je ponownie: 
    // en: The settings could not be read from the controller after the write; check the connection and read them again: 
    {kWsRestoreNotRead, "Non è stato possibile leggere le impostazioni dalla centralina dopo la scrittura; controlla il collegamento e rileggile: "},
    // pl: Nie można przygotować kopii do zapisu (plik tymczasowy); nic nie zapisano: 
    // en: The backup cannot be prepared for writing (temporary file); nothing was written: 
    {kWsTempFileFailed, "Impossibile preparare la copia per la scrittura (file temporaneo); non è stato scritto nulla: "},
    // pl: Zapomnieć nazwisko i telefon właściciela pojazdu? Wizyty pozostaną zapisane przy numerze seryjnym sterownika: 
    // en: Forget the name and phone of the vehicle's owner? The visits stay recorded under the controller's serial number: 
    {kWsForgetQuestion, "Dimenticare nome e telefono del proprietario del veicolo? Le visite restano registrate con il numero di serie della centralina: "},
    // pl: Tego sterownika nie ma jeszcze w bazie warsztatu; połącz się z nim, a zostanie zapisany: 
    // en: This controller is not in the workshop database yet; connect to it and it will be recorded: 
    {kWsControllerNotRecorded, "Questa centralina non è ancora nel database dell'officina; collegala e verrà registrata: "},
    // pl: Nr rejestracyjny:
    // en: Plate:
    {kWsPlateLabel, "Targa:"},
    // pl: VIN:
    // en: VIN:
    {kWsVinLabel, "VIN:"},
    // pl: Marka:
    // en: Make:
    {kWsMakeLabel, "Marca:"},
    // pl: Model:
    // en: Model:
    {kWsModelLabel, "Modello:"},
    // pl: Pojemność silnika (cm3):
    // en: Engine capacity (cm3):
    {kWsEngineLabel, "Cilindrata (cm3):"},
    // pl: Rok produkcji:
    // en: Year of manufacture:
    {kWsYearLabel, "Anno di fabbricazione:"},
    // pl: Przebieg (km):
    // en: Odometer (km):
    {kWsOdometerLabel, "Chilometraggio (km):"},
    // pl: Właściciel:
    // en: Owner:
    {kWsOwnerLabel, "Proprietario:"},
    // pl: Telefon:
    // en: Phone:
    {kWsPhoneLabel, "Telefono:"},
    // pl: VIN to 17 znaków: cyfry i litery A-Z bez I, O i Q. Popraw: 
    // en: A VIN is 17 characters: digits and letters A-Z without I, O and Q. Correct: 
    {kWsBadVin, "Il VIN è di 17 caratteri: cifre e lettere A-Z senza I, O e Q. Correggi: "},
    // pl: Wpisz liczbę całkowitą w zakresie 
    // en: Enter a whole number in the range 
    {kWsBadNumber, "Inserisci un numero intero nell'intervallo "},
    // pl: Pojazd: 
    // en: Vehicle: 
    {kWsVehicleOf, "Veicolo: "},
    // pl: nie przypisano
    // en: not assigned
    {kWsNoVehicle, "non assegnato"},
    // pl: Drukuj...
    // en: Print...
    {kWsPrintButton, "Stampa..."},
    // pl: Zapisz raport (PDF/HTML)...
    // en: Save the report (PDF/HTML)...
    {kWsSaveReportButton, "Salva il rapporto (PDF/HTML)..."},
    // pl: Raport PDF (*.pdf)|*.pdf|Raport HTML (*.html)|*.html|
    // en: PDF report (*.pdf)|*.pdf|HTML report (*.html)|*.html|
    {kWsReportFilter, "Rapporto PDF (*.pdf)|*.pdf|Rapporto HTML (*.html)|*.html|"},
    // pl: Przy tej wizycie nie odczytano wszystkich ustawień sterownika, więc nie ma z czego zrobić raportu; wybierz inną wizytę: 
    // en: Not all of the controller's settings were read in this visit, so there is nothing to make a report from; choose another visit: 
    {kWsNoSnapshot, "In questa visita non sono state lette tutte le impostazioni della centralina, quindi non c'è nulla da cui fare un rapporto; scegli un'altra visita: "},
    // pl: Zapisano raport: 
    // en: Report saved: 
    {kWsReportSaved, "Rapporto salvato: "},
    // Honest progress: auto-calibration stages and summary, installation data, password, service buttons
    // pl: Przygotowanie
    // en: Preparation
    {kCalibStagePrepare, "Preparazione"},
    // pl: Ciśnienie odniesienia, praca na benzynie
    // en: Pressure reference, running on petrol
    {kCalibStagePressurePetrol, "Pressione di riferimento, funzionamento a benzina"},
    // pl: Ciśnienie na LPG
    // en: Pressure on LPG
    {kCalibStagePressureGas, "Pressione a GPL"},
    // pl: Benzyna, przebieg %1 z %2
    // en: Petrol, pass %1 of %2
    {kCalibStagePassPetrol, "Benzina, passata %1 di %2"},
    // pl: LPG, przebieg %1 z %2
    // en: LPG, pass %1 of %2
    {kCalibStagePassGas, "GPL, passata %1 di %2"},
    // pl: Wynik
    // pl: ustawienia sterownika
    // en: controller settings
    {kCalibStepSettings, "impostazioni della centralina"},
    // pl: przełączanie paliwa
    // en: switching fuel
    {kCalibStepSwitch, "commutazione del carburante"},
    // pl: stabilizacja obrotów
    // en: engine settling
    {kCalibStepSettle, "stabilizzazione del regime"},
    // pl: pomiar
    // en: measuring
    {kCalibStepMeasure, "misura"},
    // pl: pozostało ok. %1
    // en: about %1 left
    {kCalibTimeLeft, "mancano circa %1"},
    // pl: Autokalibracja nie została dokończona.
    // en: Auto-calibration did not complete.
    {kCalibNotFinished, "Autocalibrazione non completata."},
    // pl: Poprawka zapisana do wszystkich cylindrów: %1 ms
    // en: Correction written to all cylinders: %1 ms
    {kCalibSummaryWritten, "Correzione scritta su tutti i cilindri: %1 ms"},
    // pl: Sterownik ma poprawkę z pierwszego przebiegu: %1 ms
    // en: The controller holds the first pass's correction: %1 ms
    {kCalibSummaryFirstPassKept, "La centralina mantiene la correzione della prima passata: %1 ms"},
    // pl: Poprawka w sterowniku: %1 ms
    // en: Correction in the controller: %1 ms
    {kCalibSummaryUnchanged, "Correzione nella centralina: %1 ms"},
    // pl: Ciśnienie odniesienia: %1 kPa, ciśnienie przełączenia: %2 kPa
    // en: Pressure reference: %1 kPa, switch-over pressure: %2 kPa
    {kCalibSummaryPressure, "Pressione di riferimento: %1 kPa, pressione di commutazione: %2 kPa"},
    // pl: Czas wtrysku benzyny: na benzynie / na LPG / różnica
    // en: Petrol injection time: on petrol / on LPG / difference
    {kCalibSummaryTimes, "Tempo di iniezione benzina: a benzina / a GPL / differenza"},
    // pl: Przebieg %1: %2 / %3 / %4 ms
    // en: Pass %1: %2 / %3 / %4 ms
    {kCalibSummaryPass, "Passata %1: %2 / %3 / %4 ms"},
    // pl:  (odrzucona jako odstająca)
    // en:  (dropped as an outlier)
    {kCalibSummaryDropped, " (scartata come anomala)"},
    // pl: Skasować dane montażowe zapisane w sterowniku (zakład montujący, data montażu, rozmiar wtryskiwaczy, pojemność silnika)? Tego nie można cofnąć.
    // en: Clear the installation data stored in the controller (installer, installation date, injector size, engine capacity)? This cannot be undone.
    {kMountDataClearQuestion, "Cancellare i dati di installazione memorizzati nella centralina (installatore, data di installazione, dimensione degli iniettori, cilindrata)? L'operazione non può essere annullata."},
    // pl: Dane montażowe zostały skasowane w sterowniku.
    // en: The installation data has been cleared in the controller.
    {kMountDataCleared, "I dati di installazione sono stati cancellati dalla centralina."},
    // pl: Wielkość liter ma znaczenie. Wpisz hasło ponownie albo zamknij okno.
    // en: Upper and lower case matter. Type the password again or close the window.
    {kWrongPasswordTryAgain, "Maiuscole e minuscole contano. Digitare di nuovo la password o chiudere la finestra."},
    // pl: Silnik pracuje teraz na benzynie.
    // en: The engine is running on petrol now.
    {kServiceOnPetrolNow, "Il motore ora funziona a benzina."},
    // pl: Sterownik nie podaje teraz pracy na LPG (silnik stoi albo brak danych na żywo).
    // en: The controller does not report running on LPG now (the engine is stopped or there are no live values).
    {kServiceFuelUnknown, "La centralina ora non segnala il funzionamento a GPL (motore fermo o nessun dato in tempo reale)."},
    // pl: Nic nie zostało wysłane do sterownika.
    // en: Nothing was sent to the controller.
    {kServiceNothingSent, "Non è stato inviato nulla alla centralina."},
    // Outside texts shown safely, honest outputs after a cut line, the password entry
    // pl: Dane pojazdu nie mogą zawierać znaków sterujących (tabulator, koniec wiersza, ESC, DEL); nic nie zostało zapisane: 
    // en: Vehicle details must not contain control characters (tab, line end, ESC, DEL); nothing was saved: 
    {kVehicleControlBytes, "I dati del veicolo non possono contenere caratteri di controllo (tabulazione, fine riga, ESC, DEL); non è stato salvato nulla: "},
    // pl: Sterownik nie potwierdził zmiany obszaru mapy: nie wiadomo, czy ją otrzymał.
    // en: The controller did not confirm the change of the map region: it is not known whether it received it.
    {kMapCutRegionUnconfirmed, "La centralina non ha confermato la modifica della zona della mappa: non si sa se l'ha ricevuta."},
    // pl: Sterownik przyjął zmianę obszaru mapy, ale nie potwierdził jej zatwierdzenia: nie wiadomo, czy działa już zmieniona mapa.
    // en: The controller took the change of the map region but did not confirm committing it: it is not known whether the changed map is in effect.
    {kMapCutCommitUnconfirmed, "La centralina ha accettato la modifica della zona della mappa, ma non ne ha confermato l'applicazione: non si sa se la mappa modificata è già attiva."},
    // pl: Gdy sterownik znów odpowiada, sprawdź mapę poleceniem q385ctl map show. Nie powtarzaj od razu add ani sub: jeśli sterownik przyjął zmianę, zostałaby dodana dwa razy; set, clear i cell można bezpiecznie powtórzyć.
    // en: When the controller answers again, check the map with q385ctl map show. Do not repeat add or sub straight away: if the controller took the change, it would be added twice; set, clear and cell can safely be repeated.
    {kMapCutWayOut, "Quando la centralina risponde di nuovo, controllare la mappa con q385ctl map show. Non ripetere subito add o sub: se la centralina ha accettato la modifica, verrebbe aggiunta due volte; set, clear e cell si possono ripetere senza rischi."},
    // pl: Krzywa korekt została wysłana do sterownika, ale nie udało się jej odczytać z powrotem; sprawdź połączenie i wyświetl ją ponownie (q385ctl corrections show).
    // en: The correction curve was sent to the controller, but it could not be read back; check the connection and show it again (q385ctl corrections show).
    {kCorrectionsNotReadBack, "La curva delle correzioni è stata inviata alla centralina, ma non è stato possibile rileggerla; controllare il collegamento e visualizzarla di nuovo (q385ctl corrections show)."},
    // pl: Wpisane hasło jest dłuższe niż 64 znaki, więc nie może być prawidłowe; nie zostało sprawdzone.
    // en: The password typed is longer than 64 characters, so it cannot be right; it was not checked.
    {kPasswordEntryTooLong, "La password digitata è più lunga di 64 caratteri, quindi non può essere giusta; non è stata verificata."},
    // pl: Po pięciu błędnych hasłach z rzędu każda następna próba czeka dłużej: sprawdzenie za %1 s.
    // en: After five wrong passwords in a row each further try waits longer: the check in %1 s.
    {kPasswordCheckDelayed, "Dopo cinque password errate di fila ogni tentativo successivo attende più a lungo: verifica tra %1 s."},
    // pl: Plik nie zawiera %1: pozostawiono wartości, które ma sterownik.
    // en: The file holds no %1: kept what the controller has.
    {kSettingsFileKeptController, "Il file non contiene %1: mantenuto quanto ha la centralina."},
    // pl: błąd pamięci sterownika (EEPROM): %1
    // en: controller memory fault (EEPROM): %1
    {kControllerMemoryFault, "guasto della memoria della centralina (EEPROM): %1"},
    // pl: AUTO
    // en: AUTO
    {kFuelAuto, "AUTO"},
    // pl: AUTO, teraz %1
    // en: AUTO, now %1
    {kFuelAutoInUse, "AUTO, ora %1"},
    // pl: Oprogramowanie sterownika w wersji %1 nie ma danych montażowych (mają je wersje od 2.0).
    // en: Firmware %1 of the controller has no installation data (firmware 2.0 and later keep them).
    {kFirmwareHasNoMountData, "Il firmware %1 della centralina non ha dati di installazione (li conserva il firmware 2.0 e successivi)."},
    // pl: Nie udało się odczytać czasów pracy ze sterownika: plik ma czasy odczytane wcześniej (0, gdy nie odczytano żadnych). Zapisz ustawienia ponownie, aby je mieć.
    // en: The working times could not be read from the controller: the file holds those read before (0 when none were read). Save the settings again to have them.
    {kWorkTimesNotReadForFile, "Impossibile leggere i tempi di lavoro dalla centralina: il file contiene quelli letti prima (0 se non ne è stato letto nessuno). Salvare di nuovo le impostazioni per averli."},
};

constexpr SControlText kControls[] = {
    // CMainMenuTexts
    // pl: Plik
    // en: File
    {T::MainMenu, MainMenuId::kFileMenu, "File"},
    // pl: Język
    // en: Language
    {T::MainMenu, MainMenuId::kLanguageMenu, "Lingua"},
    // pl: Dokumentacja
    // en: Documentation
    {T::MainMenu, MainMenuId::kDocumentationMenu, "Documentazione"},
    // pl: O programie
    // en: About
    {T::MainMenu, MainMenuId::kAboutMenu, "Informazioni"},
    // pl: Wczytaj ustawienia z pliku...
    // en: Load settings from file...
    {T::MainMenu, MainMenuId::kLoadSettings, "Carica impostazioni da file..."},
    // pl: Zapisz ustawienia do pliku...
    // en: Save settings to file...
    {T::MainMenu, MainMenuId::kSaveSettings, "Salva impostazioni su file..."},
    // pl: Wyjście
    // en: Exit
    {T::MainMenu, MainMenuId::kExit, "Esci"},
    // pl: Polski
    // en: Polish
    {T::MainMenu, MainMenuId::kPolish, "Polacco"},
    // pl: Rosyjski
    // en: Russian
    {T::MainMenu, MainMenuId::kRussian, "Russo"},
    // pl: Angielski
    // en: English
    {T::MainMenu, MainMenuId::kEnglish, "Inglese"},
    // pl: Niemiecki
    // en: German
    {T::MainMenu, MainMenuId::kGerman, "Tedesco"},
    // pl: Włoski
    // en: Italian
    {T::MainMenu, MainMenuId::kItalian, "Italiano"},
    // pl: Tajski
    // en: Thai
    {T::MainMenu, MainMenuId::kThai, "Thailandese"},
    // pl: Turecki
    // en: Turkish
    {T::MainMenu, MainMenuId::kTurkish, "Turco"},
    // pl: Hiszpański
    // en: Spanish
    {T::MainMenu, MainMenuId::kSpanish, "Spagnolo"},
    // pl: Portugalski
    // en: Portuguese
    {T::MainMenu, MainMenuId::kPortuguese, "Portoghese"},
    // pl: Chiński
    // en: Chinese
    {T::MainMenu, MainMenuId::kChinese, "Cinese"},
    // pl: Dokumentacja...
    // en: Documentation...
    {T::MainMenu, MainMenuId::kDocumentation, "Documentazione..."},
    // pl: O programie...
    // en: About...
    {T::MainMenu, MainMenuId::kAbout, "Informazioni..."},
    // pl: Ustawienia
    // en: Settings
    {T::MainMenu, MainMenuId::kToolSettings, "Impostazioni"},
    // pl: Wyświetlacz
    // en: Display
    {T::MainMenu, MainMenuId::kToolDisplay, "Display"},
    // pl: Autokalibracja
    // en: Auto-calibration
    {T::MainMenu, MainMenuId::kToolAutoSetup, "Autocalibrazione"},
    // pl: Tworzenie mapy
    // en: Map creation
    {T::MainMenu, MainMenuId::kToolMapCreate, "Creazione mappa"},
    // pl: Poprawki
    // en: Corrections
    {T::MainMenu, MainMenuId::kToolCorrections, "Correzioni"},
    // pl: Korekta mapy
    // en: Map correction
    {T::MainMenu, MainMenuId::kToolMapCorrection, "Correzione mappa"},
    // pl: Czujnik poziomu
    // en: Level sender
    {T::MainMenu, MainMenuId::kToolFuelSensor, "Sensore livello"},
    // pl: Kody błędów
    // en: Error codes
    {T::MainMenu, MainMenuId::kToolErrorCodes, "Codici errore"},
    // pl: Serwis
    // en: Service tools
    {T::MainMenu, MainMenuId::kToolService, "Servizio"},
    // pl: Informacje
    // en: Information
    {T::MainMenu, MainMenuId::kToolDeviceInfo, "Informazioni"},
    // pl: Ustawienia fabryczne
    // en: Factory settings
    {T::MainMenu, MainMenuId::kToolFactorySettings, "Impostazioni di fabbrica"},

    // CLPGBarTexts
    // pl: Błąd komunikacji
    // en: Communication error
    {T::LPGBar, LPGBarId::kLinkStatus, "Errore connessione"},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kFuelState, "BENZINA"},
    // pl: BŁĄD
    // en: FAULT
    {T::LPGBar, LPGBarId::kDeviceFault, "ERRORE"},
    // pl: Czas benz.
    // en: Petrol time
    {T::LPGBar, LPGBarId::kPetrolTimeCaption, "Tempo benz."},
    // pl: Czas LPG
    // en: LPG time
    {T::LPGBar, LPGBarId::kLpgTimeCaption, "Tempo GPL"},
    // pl: RPM
    // en: RPM
    {T::LPGBar, LPGBarId::kRpmCaption, "RPM"},
    // pl: Ciśnienie
    // en: Pressure
    {T::LPGBar, LPGBarId::kPressureCaption, "Pressione"},
    // pl: T. gazu
    // en: Gas temp.
    {T::LPGBar, LPGBarId::kGasTempCaption, "T. gas"},
    // pl: T. reduktora
    // en: Reducer temp.
    {T::LPGBar, LPGBarId::kReducerTempCaption, "T. riduttore"},
    // pl: Napięcie
    // en: Voltage
    {T::LPGBar, LPGBarId::kVoltageCaption, "Tensione"},
    // pl: Podciśnienie
    // en: Vacuum
    {T::LPGBar, LPGBarId::kVacuumCaption, "Depressione"},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kPetrolButton, "BENZINA"},
    // pl: AUTOMAT
    // en: AUTO
    {T::LPGBar, LPGBarId::kAutoButton, "AUTO"},
    // pl: LPG
    // en: LPG
    {T::LPGBar, LPGBarId::kLpgButton, "GPL"},

    // CSettingsTexts
    // pl: Typ paliwa
    // en: Fuel type
    {T::Settings, SettingsId::kFuelType, "Tipo carburante"},
    // pl: Obroty przełączania
    // en: Changeover RPM
    {T::Settings, SettingsId::kSwitchRpm, "Giri commutazione"},
    // pl: Sygnał obrotów
    // en: RPM signal
    {T::Settings, SettingsId::kRpmSignal, "Segnale giri"},
    // pl: Temperatura przełączania [°C]
    // en: Changeover temperature [°C]
    {T::Settings, SettingsId::kSwitchTemperature, "Temperatura commutazione [°C]"},
    // pl: Opóżnienie przełączania [sek]
    // en: Changeover delay [s]
    {T::Settings, SettingsId::kSwitchDelay, "Ritardo commutazione [sec]"},
    // pl: Sekwencyjne przełączanie cylindrów [sek]
    // en: Sequential cylinder changeover [s]
    {T::Settings, SettingsId::kSequentialSwitch, "Commutazione sequenziale cilindri [sec]"},
    // pl: Ciśnienie przełączania na benzynę [kPa]
    // en: Pressure for changeover to petrol [kPa]
    {T::Settings, SettingsId::kPetrolSwitchPressure, "Pressione passaggio a benzina [kPa]"},
    // pl: Wtryskiwacze LPG
    // en: LPG injectors
    {T::Settings, SettingsId::kLpgInjectors, "Iniettori GPL"},
    // pl: Rozgrzewanie wtryskiwaczy LPG
    // en: LPG injector warm-up
    {T::Settings, SettingsId::kInjectorWarming, "Riscaldamento iniettori GPL"},
    // pl: Czas rozgrzewania wtryskiwaczy [sek]
    // en: Injector warm-up time [s]
    {T::Settings, SettingsId::kWarmingTime, "Tempo riscaldamento iniettori [sec]"},
    // pl: Typ czujnika ciśnienia
    // en: Pressure sensor type
    {T::Settings, SettingsId::kPressureSensorType, "Tipo sensore di pressione"},
    // pl: Cz. temp. reduktora
    // en: Reducer temp. sensor
    {T::Settings, SettingsId::kReducerTempSensor, "Sensore T. riduttore"},
    // pl: Cz. temp. gazu
    // en: Gas temp. sensor
    {T::Settings, SettingsId::kGasTempSensor, "Sensore T. gas"},
    // pl: Sygnalizacja buzera
    // en: Buzzer signalling
    {T::Settings, SettingsId::kBuzzer, "Segnalazione buzzer"},
    // pl: Typ sondy Lambda
    // en: Lambda sensor type
    {T::Settings, SettingsId::kLambdaType, "Tipo sonda lambda"},
    // pl: Ciśnienie reduktora [kPa]
    // en: Reducer pressure [kPa]
    {T::Settings, SettingsId::kReducerPressure, "Pressione riduttore [kPa]"},
    // pl: Uśrednianie ciśnienia [sek]
    // en: Pressure averaging [s]
    {T::Settings, SettingsId::kPressureAveraging, "Media pressione [sec]"},
    // pl: Minimalny czas wtrysku LPG [ms]
    // en: Minimum LPG injection time [ms]
    {T::Settings, SettingsId::kMinLpgTime, "Tempo min. iniezione GPL [ms]"},
    // pl: Ignorowanie impulsów benzynowych poniżej  [ms]
    // en: Ignore petrol pulses shorter than [ms]
    {T::Settings, SettingsId::kIgnorePetrolPulses, "Ignora impulsi benzina inferiori a [ms]"},
    // pl: Typ sterowania wtrysku benzynowego
    // en: Petrol injection mode
    {T::Settings, SettingsId::kPetrolInjectionMode, "Tipo di iniezione benzina"},
    // pl: Wtryskiwacze benzynowe załączane sygnałem +12 V
    // en: Petrol injectors switched by +12 V
    {T::Settings, SettingsId::kPetrolInjectors12V, "Iniettori benzina comandati da +12 V"},
    // pl: Obsługa wtrysku ciągłego benzyny
    // en: Continuous petrol injection
    {T::Settings, SettingsId::kContinuousInjection, "Iniezione continua benzina"},
    // pl: Maks. obroty
    // en: Max. RPM
    {T::Settings, SettingsId::kMaxRpm, "Giri max."},
    // pl: Min. obroty gazu
    // en: Min. RPM on gas
    {T::Settings, SettingsId::kMinGasRpm, "Giri min. gas"},
    // pl: Obsługa cut-off na benzynie
    // en: Cut-off handling on petrol
    {T::Settings, SettingsId::kPetrolCutOff, "Gestione cut-off a benzina"},
    // pl: Ciśnienie przy cut-off [kPa]
    // en: Cut-off pressure [kPa]
    {T::Settings, SettingsId::kCutOffPressure, "Pressione in cut-off [kPa]"},
    // pl: Powrót na gaz [sek]
    // en: Return to gas [s]
    {T::Settings, SettingsId::kReturnToGas, "Ritorno a gas [sec]"},
    // pl: Ustawienia zaawansowane
    // en: Advanced settings
    {T::Settings, SettingsId::kAdvanced, "Impostazioni avanzate"},

    // CAutoSetupTexts
    // pl: Start
    // en: Start
    {T::AutoSetup, AutoSetupId::kStart, "Start"},
    // pl: Stop
    // en: Stop
    {T::AutoSetup, AutoSetupId::kStop, "Stop"},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::AutoSetup, AutoSetupId::kCorrectionLabel, "Correzione (ms)"},

    // CMapCreateTexts
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {T::MapCreate, MapCreateId::kVacuumLabel, "Depressione [kPa]"},
    // pl: Jazda
    // en: Drive
    {T::MapCreate, MapCreateId::kDrive, "Guida"},
    // pl: Stop
    // en: Stop
    {T::MapCreate, MapCreateId::kStop, "Stop"},
    // pl: Policz korekty
    // en: Calculate corrections
    {T::MapCreate, MapCreateId::kComputeCorrections, "Calcola correzioni"},

    // CMapTexts
    // pl: Czas benz.
    // en: Petrol time
    {T::Map, MapId::kPetrolTimeCaption, "Tempo benz."},
    // pl: Benzyna
    // en: Petrol
    {T::Map, MapId::kSwitchFuel, "Benzina"},
    // pl: Poprawki
    // en: Corrections
    {T::Map, MapId::kCorrectionsMenu, "Correzioni"},
    // pl: Dodaj...
    // en: Add...
    {T::Map, MapId::kAdd, "Aggiungi..."},
    // pl: Odejmij...
    // en: Subtract...
    {T::Map, MapId::kSubtract, "Sottrai..."},
    // pl: Wstaw..
    // en: Set..
    {T::Map, MapId::kSet, "Imposta.."},
    // pl: Kasuj
    // en: Clear
    {T::Map, MapId::kClear, "Azzera"},

    // CErrCodesTexts
    // pl: Wczytaj
    // en: Read
    {T::ErrCodes, ErrCodesId::kRead, "Leggi"},
    // pl: Kasuj
    // en: Clear
    {T::ErrCodes, ErrCodesId::kClear, "Cancella"},

    // CFuelSensorTexts
    // pl: Wskazanie
    // en: Reading
    {T::FuelSensor, FuelSensorId::kReadingLabel, "Lettura"},
    // pl: Typ czujnika
    // en: Sender type
    {T::FuelSensor, FuelSensorId::kSensorTypeLabel, "Tipo sensore"},
    // pl: Kalibracja
    // en: Calibration
    {T::FuelSensor, FuelSensorId::kCalibrationGroup, "Calibrazione"},
    // pl: Wpisz
    // en: Write
    {T::FuelSensor, FuelSensorId::kWrite, "Scrivi"},

    // CDevInfoTexts
    // pl: Przegląd
    // en: Service
    {T::DevInfo, DevInfoId::kInspectionGroup, "Tagliando"},
    // pl: Czas jazdy pozostały do przeglądu
    // en: Driving time left until the service
    {T::DevInfo, DevInfoId::kRemainingLabel, "Tempo di guida residuo al tagliando"},
    // pl: Ustaw
    // en: Set
    {T::DevInfo, DevInfoId::kSetInspection, "Imposta"},
    // pl: Kasuj dane montażowe
    // en: Clear installation data
    {T::DevInfo, DevInfoId::kClearMountData, "Cancella dati installazione"},
    // pl: Zmień dane montażowe
    // en: Change installation data
    {T::DevInfo, DevInfoId::kChangeMountData, "Modifica dati installazione"},
    // pl: Aktualizacja sterownika...
    // en: Controller update...
    {T::DevInfo, DevInfoId::kUpdateFirmware, "Aggiornamento centralina..."},

    // CServiceToolsTexts
    // pl: Przełączanie wybranego wtryskiwacza na zasilanie benzyną
    // en: Switching the selected injector to petrol
    {T::ServiceTools, ServiceToolsId::kInjectorGroup, "Commutazione dell'iniettore selezionato a benzina"},

    // CServiceSetTexts
    // pl: Następny przegląd
    // en: Next service
    {T::ServiceSet, ServiceSetId::kCaption, "Prossimo tagliando"},
    // pl: OK
    // en: OK
    {T::ServiceSet, ServiceSetId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::ServiceSet, ServiceSetId::kCancel, "Annulla"},
    // pl: Przegląd za:
    // en: Service in:
    {T::ServiceSet, ServiceSetId::kInspectionIn, "Tagliando tra:"},
    // pl: Uwaga: obliczony czas zakłada średnią prędkość 50 km/h
    // en: Note: the calculated time assumes an average speed of 50 km/h
    {T::ServiceSet, ServiceSetId::kNote, "Nota: tempo calcolato con velocità media di 50 km/h"},

    // CNoConnectionDlgTexts
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {T::NoConnectionDlg, NoConnectionDlgId::kCaption, "NESSUNA CONNESSIONE"},
    // pl: OK
    // en: OK
    {T::NoConnectionDlg, NoConnectionDlgId::kOk, "OK"},
    // pl: Nie można nawiązać połączenia z urządzeniem.
    // en: Cannot connect to the controller.
    {T::NoConnectionDlg, NoConnectionDlgId::kText, "Impossibile collegarsi alla centralina."},

    // CMountDataDlgTexts
    // pl: Dane montażu
    // en: Installation data
    {T::MountDataDlg, MountDataDlgId::kCaption, "Dati installazione"},
    // pl: OK
    // en: OK
    {T::MountDataDlg, MountDataDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MountDataDlg, MountDataDlgId::kCancel, "Annulla"},
    // pl: Data montażu
    // en: Installation date
    {T::MountDataDlg, MountDataDlgId::kMountDate, "Data installazione"},
    // pl: Nazwa zakładu montującego (max. 8 znaków)
    // en: Installer's name (max. 8 characters)
    {T::MountDataDlg, MountDataDlgId::kServiceName, "Nome officina (max. 8 caratteri)"},
    // pl: Rozmiar wtryskiwaczy LPG [mm]
    // en: LPG injector nozzle size [mm]
    {T::MountDataDlg, MountDataDlgId::kInjectorSize, "Ugelli iniettori GPL [mm]"},
    // pl: Pojemność silnika [cm3]
    // en: Engine capacity [cm3]
    {T::MountDataDlg, MountDataDlgId::kEngineCapacity, "Cilindrata [cm3]"},

    // CPasswdDlgTexts
    // pl: ORBINA Q385  -  Podaj hasło
    // en: ORBINA Q385  -  Enter password
    {T::PasswdDlg, PasswdDlgId::kCaption, "ORBINA Q385  -  Inserire la password"},
    // pl: OK
    // en: OK
    {T::PasswdDlg, PasswdDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::PasswdDlg, PasswdDlgId::kCancel, "Annulla"},
    // pl: Podaj hasło:
    // en: Enter password:
    {T::PasswdDlg, PasswdDlgId::kPrompt, "Inserire la password:"},

    // CMapAddDlgTexts
    // pl: Dodaj...
    // en: Add...
    {T::MapAddDlg, MapAddDlgId::kCaption, "Aggiungi..."},
    // pl: OK
    // en: OK
    {T::MapAddDlg, MapAddDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MapAddDlg, MapAddDlgId::kCancel, "Annulla"},
    // pl: Dodaj:
    // en: Add:
    {T::MapAddDlg, MapAddDlgId::kLabel, "Aggiungi:"},

    // CMapSubbDlgTexts
    // pl: Odejmij...
    // en: Subtract...
    {T::MapSubbDlg, MapSubbDlgId::kCaption, "Sottrai..."},
    // pl: OK
    // en: OK
    {T::MapSubbDlg, MapSubbDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MapSubbDlg, MapSubbDlgId::kCancel, "Annulla"},
    // pl: Odejmij:
    // en: Subtract:
    {T::MapSubbDlg, MapSubbDlgId::kLabel, "Sottrai:"},

    // CMapSetDlgTexts
    // pl: Wstaw...
    // en: Set...
    {T::MapSetDlg, MapSetDlgId::kCaption, "Imposta..."},
    // pl: OK
    // en: OK
    {T::MapSetDlg, MapSetDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MapSetDlg, MapSetDlgId::kCancel, "Annulla"},
    // pl: Wstaw:
    // en: Set:
    {T::MapSetDlg, MapSetDlgId::kLabel, "Imposta:"},

    // CMainCorrDlgTexts
    // pl: Poprawka główna
    // en: Main correction
    {T::MainCorrDlg, MainCorrDlgId::kCaption, "Correzione principale"},
    // pl: OK
    // en: OK
    {T::MainCorrDlg, MainCorrDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MainCorrDlg, MainCorrDlgId::kCancel, "Annulla"},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::MainCorrDlg, MainCorrDlgId::kCorrectionLabel, "Correzione (ms)"},
};

}  // namespace

const SLanguageTexts& italianTexts() {
    static const SLanguageTexts texts{kMessages, kControls};
    return texts;
}
