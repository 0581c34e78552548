// Spanish texts: the translation of every message and of every window control.
//
// Every entry holds its translation, written as a fitter in a Spanish-speaking
// country would read it: the trade's own words. An empty text ("") would count
// as missing (a message then shows in Polish; a window control raises "Can't
// find language text"). Each entry shows the Polish key (pl) and the English
// translation (en) above it.
//
// Terms used throughout: controller = centralita, reducer = reductor,
// injector = inyector, map = mapa, correction = corrección, changeover =
// conmutación, petrol = gasolina, vacuum = vacío, service = revisión; the gas is
// written "LPG" (never "GLP", which a CNG installation could not replace),
// injection times are "Ti" on the status strip. Words chosen to read right in
// Spain and in Latin America.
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
    {kCriticalError, "Error crítico."},
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {kNoConnection, "SIN CONEXIÓN"},
    // pl: Nawiązanie połączenia z urządzeniem...
    // en: Connecting to the controller...
    {kConnecting, "Conectando con la centralita..."},
    // pl: Wczytywanie ustawień z urządzenia...
    // en: Reading the settings from the controller...
    {kReadingDeviceSettings, "Leyendo los ajustes de la centralita..."},
    // pl: Nie powiodło się odczytanie wersji urządzenia!
    // en: Could not read the controller version!
    {kVersionReadFailed, "¡No se pudo leer la versión de la centralita!"},
    // pl: Nie powiodło się wczytanie ustawień urządzenia!
    // en: Could not read the controller settings!
    {kSettingsReadFailed, "¡No se pudieron leer los ajustes de la centralita!"},
    // pl: Nie powiodło się ustawienie urządzenia!
    // en: Could not set up the controller!
    {kDeviceSetupFailed, "¡No se pudo configurar la centralita!"},
    // pl: Czy chcesz przywrócić ustawienia fabryczne?
    // en: Do you want to restore the factory settings?
    {kFactoryResetQuestion, "¿Desea restaurar los ajustes de fábrica?"},
    // pl: Przełączenie na benzynę...
    // en: Switching to petrol...
    {kSwitchingToPetrol, "Conmutando a gasolina..."},
    // pl: Resetowanie sterownika LPG...
    // en: Resetting the LPG controller...
    {kResettingController, "Reiniciando la centralita de LPG..."},
    // pl: Nie powiodło się przełączenie na LPG!
    // en: Could not switch to LPG!
    {kSwitchToLpgFailed, "¡No se pudo conmutar a LPG!"},
    // pl: Nie powiodło się przełączenie na benzynę!
    // en: Could not switch to petrol!
    {kSwitchToPetrolFailed, "¡No se pudo conmutar a gasolina!"},
    // pl: Nie powiodło się przełączenie w tryb AUTO!
    // en: Could not switch to AUTO mode!
    {kSwitchToAutoFailed, "¡No se pudo pasar a modo AUTO!"},
    // pl: Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Could not write the settings to the controller!
    {kSettingsWriteFailed, "¡No se pudieron escribir los ajustes en la centralita!"},
    // pl: Nie powiodło się zresetowanie urządzenia!
    // en: Could not reset the controller!
    {kResetFailed, "¡No se pudo reiniciar la centralita!"},
    // pl: SAVE AS
    // en: Save As
    {kSaveAs, "GUARDAR COMO"},
    // pl: OPEN
    // en: Open
    {kOpen, "ABRIR"},
    // pl: Settings file (*.ssf)|*.ssf|
    // en: Settings file (*.ssf)|*.ssf|
    {kSettingsFileFilter, "Archivo de ajustes (*.ssf)|*.ssf|"},
    // pl: Firmware (*.img)|*.img|
    // en: Firmware (*.img)|*.img|
    {kFirmwareFileFilter, "Firmware (*.img)|*.img|"},
    // pl: Nie można wpisać ustawień do pliku z danymi samochodu
    // en: Cannot write the settings to the vehicle data file
    {kSettingsFileWriteFailed, "No se pueden escribir los ajustes en el archivo de datos del vehículo"},
    // pl: Wczytywanie ustawień z pliku
    // en: Loading the settings from the file
    {kLoadingSettingsFromFile, "Cargando los ajustes desde el archivo"},
    // pl: Nie można odczytać pliku z ustawieniami
    // en: Cannot read the settings file
    {kSettingsFileReadFailed, "No se puede leer el archivo de ajustes"},
    // pl: Wybrany plik nie jest kompletnym plikiem ustawień
    // en: The chosen file is not a complete settings file
    {kNotSettingsFile, "El archivo elegido no es un archivo de ajustes completo"},
    // pl: Aktualizowanie firmware sterownika...
    // en: Updating the controller firmware...
    {kUpdatingFirmware, "Actualizando el firmware de la centralita..."},
    // pl: Nie powiodło się zaprogramowanie urządzenia!
    // en: Could not program the controller!
    {kProgrammingFailed, "¡No se pudo programar la centralita!"},
    // pl: Wersja sterownika jest nowsza niż wersja pliku firmware.\nCzy chcesz zaprogramować sterownik starszą wersją?
    // en: The controller has newer firmware than the firmware file.\nDo you want to program the controller with the older version?
    {kOlderFirmwareQuestion, "La versión de la centralita es más reciente que la del archivo de firmware.\n¿Desea programar la centralita con la versión anterior?"},
    // pl: Błąd z poza zdefiniowanego zakresu
    // en: Error outside the defined range
    {kErrOutOfRange, "Error fuera del rango definido"},
    // pl: Operacja nie zaimplementowana
    // en: Operation not implemented
    {kErrNotImplemented, "Operación no implementada"},
    // pl: Błąd czasu wykonania
    // en: Run-time error
    {kErrRunTime, "Error en tiempo de ejecución"},
    // pl: COM port error - can't open.
    // en: COM port error - can't open.
    {kErrComOpen, "Error del puerto COM - no se puede abrir."},
    // pl: COM port error - can't read/write.
    // en: COM port error - can't read/write.
    {kErrComReadWrite, "Error del puerto COM - no se puede leer/escribir."},
    // pl: Błąd biblioteki ThreadLib.
    // en: ThreadLib library error.
    {kErrThreadLib, "Error de la biblioteca ThreadLib."},
    // pl: Nie można utworzyć wątku.
    // en: Cannot create a thread.
    {kErrThreadCreate, "No se puede crear el hilo."},
    // pl: Language not supported
    // en: Language not supported
    {kErrLangNotSupported, "Idioma no soportado"},
    // pl: Can't find language text
    // en: Can't find language text
    {kErrLangTextMissing, "No se encuentra el texto del idioma"},
    // pl: Przekroczyłeś dozwolony zakres.
    // en: You have gone beyond the permitted range.
    {kErrRangeExceeded, "Ha superado el rango permitido."},
    // pl: Nie udało się dynamicznie przydzielić pamięci.
    // en: Could not allocate memory.
    {kErrNoMemory, "No se pudo asignar memoria."},
    // pl: Operacja nie zaimplementowana.
    // en: Operation not implemented.
    {kErrNotImplementedDot, "Operación no implementada."},
    // pl: Operacja zaimplementowana częściowo.
    // en: Operation only partly implemented.
    {kErrPartlyImplemented, "Operación implementada parcialmente."},
    // pl: Błąd, errLast nie jest błędem.
    // en: Error: errLast is not an error.
    {kErrLastNotError, "Error: errLast no es un error."},
    // pl: Transmisja
    // en: Transmission
    {kGroupTransmission, "Transmisión"},
    // pl: Nieznana komenda
    // en: Unknown command
    {kTxUnknownCommand, "Comando desconocido"},
    // pl: Nieznana ramka
    // en: Unknown frame
    {kTxUnknownFrame, "Trama desconocida"},
    // pl: Błędny nagłówek ramki
    // en: Bad frame header
    {kTxBadHeader, "Cabecera de trama incorrecta"},
    // pl: Błąd CRC ramki
    // en: Frame CRC error
    {kTxBadCrc, "Error de CRC de la trama"},
    // pl: Błąd inny niż transmisji
    // en: Error other than transmission
    {kTxOtherError, "Error distinto de transmisión"},
    // pl: Wtryskiwacze
    // en: Injectors
    {kGroupInjectors, "Inyectores"},
    // pl: Czujniki
    // en: Sensors
    {kGroupSensors, "Sensores"},
    // pl: Błąd zapisu do pamięci EEPROM
    // en: EEPROM write error
    {kEepromWriteError, "Error de escritura en la memoria EEPROM"},
    // pl: Błąd odczytu z pamięci EEPROM
    // en: EEPROM read error
    {kEepromReadError, "Error de lectura de la memoria EEPROM"},
    // pl: Błąd ustawienia adresu pamięci EEPROM
    // en: EEPROM address error
    {kEepromAddressError, "Error al fijar la dirección de la memoria EEPROM"},
    // pl: Błąd zapisu struktury do pamięci EEPROM
    // en: EEPROM structure write error
    {kEepromStructWriteError, "Error de escritura de estructura en la memoria EEPROM"},
    // pl: Błąd odczytu struktury z pamięci EEPROM
    // en: EEPROM structure read error
    {kEepromStructReadError, "Error de lectura de estructura de la memoria EEPROM"},
    // pl: Błędny typ struktury pamięci EEPROM
    // en: Wrong EEPROM structure type
    {kEepromStructTypeError, "Tipo de estructura incorrecto en la memoria EEPROM"},
    // pl: Błąd sumy kontrolnej w pamięci EEPROM
    // en: EEPROM checksum error
    {kEepromChecksumError, "Error de suma de control en la memoria EEPROM"},
    // pl: Błąd wtryskiwacza LPG 1 - Przekroczenie prądu
    // en: LPG injector 1 fault - overcurrent
    {kInjector1Overcurrent, "Error del inyector LPG 1 - sobrecorriente"},
    // pl: Błąd wtryskiwacza LPG 2 - Przekroczenie prądu
    // en: LPG injector 2 fault - overcurrent
    {kInjector2Overcurrent, "Error del inyector LPG 2 - sobrecorriente"},
    // pl: Błąd wtryskiwacza LPG 3 - Przekroczenie prądu
    // en: LPG injector 3 fault - overcurrent
    {kInjector3Overcurrent, "Error del inyector LPG 3 - sobrecorriente"},
    // pl: Błąd wtryskiwacza LPG 4 - Przekroczenie prądu
    // en: LPG injector 4 fault - overcurrent
    {kInjector4Overcurrent, "Error del inyector LPG 4 - sobrecorriente"},
    // pl: Błąd wtryskiwacza LPG 5 - Przekroczenie prądu
    // en: LPG injector 5 fault - overcurrent
    {kInjector5Overcurrent, "Error del inyector LPG 5 - sobrecorriente"},
    // pl: Błąd wtryskiwacza LPG 6 - Przekroczenie prądu
    // en: LPG injector 6 fault - overcurrent
    {kInjector6Overcurrent, "Error del inyector LPG 6 - sobrecorriente"},
    // pl: Błąd wtryskiwacza LPG 7 - Przekroczenie prądu
    // en: LPG injector 7 fault - overcurrent
    {kInjector7Overcurrent, "Error del inyector LPG 7 - sobrecorriente"},
    // pl: Błąd wtryskiwacza LPG 8 - Przekroczenie prądu
    // en: LPG injector 8 fault - overcurrent
    {kInjector8Overcurrent, "Error del inyector LPG 8 - sobrecorriente"},
    // pl: Brak sygnału RPM
    // en: No RPM signal
    {kNoRpmSignal, "Sin señal de RPM"},
    // pl: Błąd czujnika ciśnienia
    // en: Pressure sensor fault
    {kPressureSensorError, "Error del sensor de presión"},
    // pl: Błąd czujnika temperatury LPG
    // en: LPG temperature sensor fault
    {kLpgTempSensorError, "Error del sensor de temperatura del LPG"},
    // pl: Błąd czujnika temperatury ogrzewacza LPG
    // en: Reducer temperature sensor fault
    {kHeaterTempSensorError, "Error del sensor de temperatura del reductor de LPG"},
    // pl: Błąd - niskie napięcie zasilania sterownika.
    // en: Error - controller supply voltage low.
    {kLowSupplyVoltage, "Error - voltaje de alimentación de la centralita bajo."},
    // pl: Błąd czujnika temperatury wewnętrznej sterownika
    // en: Controller internal temperature sensor fault
    {kInternalTempSensorError, "Error del sensor de temperatura interna de la centralita"},
    // pl: Błąd magistrali CAN
    // en: CAN bus error
    {kCanBusError, "Error del bus CAN"},
    // pl:  lub
    // en:  or
    {kOr, " o"},
    // pl: \r\n        Nierozpoznany kod błędu = 0x
    // en: \r\n        Unrecognised error code = 0x
    {kUnknownErrorCode, "\r\n        Código de error desconocido = 0x"},
    // pl: Nie można wczytać błędów urządzenia
    // en: Cannot read the controller error codes
    {kErrorCodesReadFailed, "No se pueden leer los códigos de error de la centralita"},
    // pl: Nie można skasować błędów urządzenia
    // en: Cannot clear the controller error codes
    {kErrorCodesClearFailed, "No se pueden borrar los códigos de error de la centralita"},
    // pl: Ustal stabilne obroty
    // en: Hold the engine at a steady speed
    {kHoldSteadyRpm, "Mantenga las RPM estables"},
    // pl: Autokalibracja zakończona
    // en: Auto-calibration finished
    {kAutoCalibrationDone, "Autocalibración finalizada"},
    // pl: Błąd - Nie powiodło się wczytanie ustawień z urządzenia!
    // en: Error - Could not read the settings from the controller!
    {kCalibReadFailed, "Error - ¡No se pudieron leer los ajustes de la centralita!"},
    // pl: Błąd - Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Error - Could not write the settings to the controller!
    {kCalibWriteFailed, "Error - ¡No se pudieron escribir los ajustes en la centralita!"},
    // pl: Błąd - Nie można przełączyć na benzynę!
    // en: Error - Cannot switch to petrol!
    {kCalibPetrolSwitchFailed, "Error - ¡No se puede conmutar a gasolina!"},
    // pl: Błąd - Nie można przełączyć na LPG!
    // en: Error - Cannot switch to LPG!
    {kCalibLpgSwitchFailed, "Error - ¡No se puede conmutar a LPG!"},
    // pl: Błąd - Nie można pobrać czasu wtr. benzynowego!
    // en: Error - Cannot read the petrol injection time!
    {kCalibPetrolTimeFailed, "Error - ¡No se puede leer el tiempo de inyección de gasolina!"},
    // pl: Wyliczono zbyt małą poprawkę.
    // en: The calculated correction is too small.
    {kCorrectionTooSmall, "La corrección calculada es demasiado pequeña."},
    // pl: Poprawki powinny być z zakresu od 0.5ms do 2.5ms.
    // en: Corrections should be between 0.5ms and 2.5ms.
    {kCorrectionRange, "Las correcciones deben estar entre 0.5ms y 2.5ms."},
    // pl: Należy zmienić wtryskiwacze na mniejsze.
    // en: Change the injectors for smaller ones.
    {kUseSmallerInjectors, "Hay que cambiar los inyectores por otros más pequeños."},
    // pl: Należy zmienić wtryskiwacze na większe.
    // en: Change the injectors for larger ones.
    {kUseLargerInjectors, "Hay que cambiar los inyectores por otros más grandes."},
    // pl: Wyliczona poprawka: 
    // en: Calculated correction: 
    {kComputedCorrection, "Corrección calculada: "},
    // pl:  ms
    // en:  ms
    {kMsSuffix, " ms"},
    // pl:  nie mieści się w zalecanym zakresie od 0.5ms do 2.5ms.
    // en:  is outside the recommended range of 0.5ms to 2.5ms.
    {kOutsideRecommendedRange, " está fuera del rango recomendado de 0.5ms a 2.5ms."},
    // pl: Błąd procedury autoustawiania. Wszystkie wartości średnie zostały odrzucone
    // en: Auto-calibration error. All the average values were rejected
    {kAllAveragesRejected, "Error del procedimiento de autoajuste. Se rechazaron todos los valores medios"},
    // pl: Błąd wykonania procedury autoustawiania
    // en: Auto-calibration procedure error
    {kAutoSetupError, "Error al ejecutar el procedimiento de autoajuste"},
    // pl: Wprowadź dodatnią liczbę
    // en: Enter a positive number
    {kEnterPositiveNumber, "Introduzca un número positivo"},
    // pl: Nie powiodło się wpisanie mapy wtrysków do urządzenia!
    // en: Could not write the injection map to the controller!
    {kMapWriteFailed, "¡No se pudo escribir el mapa de inyección en la centralita!"},
    // pl: Mapa wtrysków
    // en: Injection map
    {kInjectionMapTitle, "Mapa de inyección"},
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {kVacuumAxis, "Vacío [kPa]"},
    // pl: Błąd dodatkowego czujnika podciśnienia!\nMożliwe że jest niepodłączony.
    // en: Additional vacuum (MAP) sensor error!\nIt may not be connected.
    {kVacuumSensorError, "¡Error del sensor de vacío (MAP) adicional!\nPuede que no esté conectado."},
    // pl: Benzyna
    // en: Petrol
    {kPetrol, "Gasolina"},
    // pl: LPG
    // en: LPG
    {kLpg, "LPG"},
    // pl: Poprawki
    // en: Corrections
    {kCorrections, "Correcciones"},
    // pl: Poprawki [%] dla czasów wtrysków
    // en: Corrections [%] by injection time
    {kTimeCorrectionsTitle, "Correcciones [%] según el tiempo de inyección"},
    // pl: Błąd komunikacji
    // en: Communication error
    {kCommunicationError, "Sin comunicación"},
    // pl: BENZYNA
    // en: PETROL
    {kPetrolCaps, "GASOLINA"},
    // pl: BŁĄD
    // en: FAULT
    {kFault, "ERROR"},
    // pl: 1 cewka na 1 cylinder
    // en: 1 coil per cylinder
    {kCoilPer1Cylinder, "1 bobina por cilindro"},
    // pl: 1 cewka na 2 cylindry
    // en: 1 coil per 2 cylinders
    {kCoilPer2Cylinders, "1 bobina por 2 cilindros"},
    // pl: 1 cewka na 3 cylindry
    // en: 1 coil per 3 cylinders
    {kCoilPer3Cylinders, "1 bobina por 3 cilindros"},
    // pl: 1 cewka na 4 cylindry
    // en: 1 coil per 4 cylinders
    {kCoilPer4Cylinders, "1 bobina por 4 cilindros"},
    // pl: 1 cewka na 5 cylindrów
    // en: 1 coil per 5 cylinders
    {kCoilPer5Cylinders, "1 bobina por 5 cilindros"},
    // pl: 1 cewka na 6 cylindrów
    // en: 1 coil per 6 cylinders
    {kCoilPer6Cylinders, "1 bobina por 6 cilindros"},
    // pl: 1 cewka na 8 cylindrów
    // en: 1 coil per 8 cylinders
    {kCoilPer8Cylinders, "1 bobina por 8 cilindros"},
    // pl: Normalna
    // en: Normal
    {kBuzzerNormal, "Normal"},
    // pl: Rozszerzona
    // en: Extended
    {kBuzzerExtended, "Ampliada"},
    // pl: Pełna sekwencja
    // en: Fully sequential
    {kFullSequential, "Secuencial completa"},
    // pl: Półsekwencja
    // en: Semi-sequential
    {kHalfSequential, "Semisecuencial"},
    // pl: Niesekwencja
    // en: Non-sequential
    {kNonSequential, "No secuencial"},
    // pl: Czujnik ORBINA/AEB1050
    // en: ORBINA/AEB1050 sender
    {kSensorOrbinaAeb1050, "Sensor ORBINA/AEB1050"},
    // pl: Czujnik 90 ohm
    // en: 90 ohm sender
    {kSensor90Ohm, "Sensor 90 ohm"},
    // pl: Czujnik rezerwy
    // en: Reserve sender
    {kSensorReserve, "Sensor de reserva"},
    // pl: Inny - wysoka rezystancja
    // en: Other - high resistance
    {kSensorOtherHigh, "Otro - alta resistencia"},
    // pl: Inny - niska rezystancja
    // en: Other - low resistance
    {kSensorOtherLow, "Otro - baja resistencia"},
    // pl: Napięciowy - CNG
    // en: Voltage output - CNG
    {kSensorVoltageCng, "Salida de voltaje - CNG"},
    // pl: Nieprawidłowe wartości.
    // en: Invalid values.
    {kInvalidValues, "Valores no válidos."},
    // pl: Powinny być wprowadzone w porządku rosnącym lub malejącym.
    // en: They must be entered in ascending or descending order.
    {kValuesMustBeOrdered, "Deben introducirse en orden ascendente o descendente."},
    // pl: Wersja sterownika
    // en: Controller version
    {kFirmwareVersion, "Versión de la centralita"},
    // pl: Ilość wtryskiwaczy
    // en: Number of injectors
    {kInjectorCount, "Número de inyectores"},
    // pl: Data produkcji
    // en: Production date
    {kProductionDate, "Fecha de fabricación"},
    // pl: Czas pracy - benzyna
    // en: Running time - petrol
    {kPetrolWorkTime, "Tiempo de funcionamiento - gasolina"},
    // pl: Czas pracy - LPG
    // en: Running time - LPG
    {kLpgWorkTime, "Tiempo de funcionamiento - LPG"},
    // pl: Wyłączony
    // en: Off
    {kInspectionOff, "Desactivado"},
    // pl: RPM x 1000
    // en: RPM x 1000
    {kRpmDial, "RPM x 1000"},
    // pl: T. LPG [C]
    // en: LPG temp. [C]
    {kGasTempDial, "Temp. LPG [C]"},
    // pl: Ciśnienie [kPa]
    // en: Pressure [kPa]
    {kPressureDial, "Presión [kPa]"},
    // pl: Brak dostępu do portu szeregowego. Dodaj użytkownika do grupy dialout (sudo usermod -aG dialout $USER) i zaloguj się ponownie.
    // en: No access to the serial port. Add the user to the dialout group (sudo usermod -aG dialout $USER) and log in again.
    {kSerialAccessHint, "Sin acceso al puerto serie. Añada el usuario al grupo dialout (sudo usermod -aG dialout $USER) y vuelva a iniciar sesión."},
    // pl: Nie znaleziono sterownika.
    // en: No controller found.
    {kCliControllerNotFound, "No se encontró ninguna centralita."},
    // pl: Bez potwierdzenia opcją --yes odpowiedź brzmi: nie.
    // en: Without confirmation by --yes the answer is no.
    {kCliQuestionRefused, "Sin confirmación con --yes la respuesta es no."},
    // pl: Utracono połączenie ze sterownikiem.
    // en: Lost the link to the controller.
    {kCliLinkLost, "Se perdió la conexión con la centralita."},
    // pl: Połączenie ze sterownikiem przywrócone.
    // en: Reconnected to the controller.
    {kCliReconnected, "Conexión con la centralita restablecida."},
    // pl: Sterownik nie podaje danych diagnostycznych na żywo.
    // en: The controller does not deliver live diagnostics.
    {kCliNoDiagnostics, "La centralita no envía datos de diagnóstico en vivo."},
    // pl: Nie można utworzyć pliku zapisu diagnostyki: 
    // en: Cannot create the diagnostics recording file: 
    {kCliRecordFileFailed, "No se puede crear el archivo de grabación del diagnóstico: "},
    // pl: Nie można uruchomić symulowanego sterownika: 
    // en: Cannot start the simulated controller: 
    {kCliSimulatorFailed, "No se puede iniciar la centralita simulada: "},
    // pl: Nieznany klucz ustawień: 
    // en: Unknown settings key: 
    {kCliUnknownKey, "Clave de ajuste desconocida: "},
    // pl: Brak błędów urządzenia.
    // en: No controller errors.
    {kCliNoErrors, "La centralita no tiene errores."},
    // pl: Numer seryjny
    // en: Serial number
    {kCliSerialNumber, "Número de serie"},
    // pl: Diagnostyka na żywo
    // en: Live diagnostics
    {kCliLiveDiagnostics, "Diagnóstico en vivo"},
    // pl: Port szeregowy
    // en: Serial port
    {kCliSerialPort, "Puerto serie"},
    // pl: tak
    // en: yes
    {kCliYes, "sí"},
    // pl: nie
    // en: no
    {kCliNo, "no"},
    // pl: Tryb demonstracyjny
    // en: Demonstration mode
    {kCliDemoMode, "Modo de demostración"},
    // pl: Proszę czekać...
    // en: Please wait...
    {kPleaseWait, "Espere, por favor..."},
    // pl: Nie można otworzyć dokumentacji.
    // en: Cannot open the documentation.
    {kCannotOpenDocumentation, "No se puede abrir la documentación."},
    // pl: Tak
    // en: Yes
    {kYes, "Sí"},
    // pl: Nie
    // en: No
    {kNo, "No"},
    // pl: Anuluj
    // en: Cancel
    {kCancel, "Cancelar"},
    // pl: OK
    // en: OK
    {kOk, "Aceptar"},
    // pl: Wersja
    // en: Version
    {kVersion, "Versión"},
    // pl: Program do konfiguracji i diagnostyki sterownika sekwencyjnego wtrysku gazu.
    // en: Configuration and diagnostic program for the sequential gas injection controller.
    {kAboutProgram, "Programa de configuración y diagnóstico de la centralita de inyección secuencial de gas."},
    // pl: DEMO
    // en: DEMO
    {kDemo, "DEMO"},
    // pl: Nie wczytano pliku firmware
    // en: No firmware file has been read
    {kFwStatusEmpty, "No se ha leído ningún archivo de firmware"},
    // pl: Plik firmware jest poprawny
    // en: The firmware file is valid
    {kFwStatusOk, "El archivo de firmware es válido"},
    // pl: Nie można otworzyć pliku firmware
    // en: Cannot open the firmware file
    {kFwStatusCannotOpen, "No se puede abrir el archivo de firmware"},
    // pl: Plik firmware jest za krótki (niepełny nagłówek)
    // en: The firmware file is too short (incomplete header)
    {kFwStatusShortHeader, "El archivo de firmware es demasiado corto (cabecera incompleta)"},
    // pl: Zapowiedziana długość danych przekracza 90112 bajtów
    // en: The announced data length exceeds 90112 bytes
    {kFwStatusTooLong, "La longitud de datos indicada supera los 90112 bytes"},
    // pl: Plik firmware zawiera mniej danych niż zapowiada nagłówek
    // en: The firmware file holds less data than its header announces
    {kFwStatusShortPayload, "El archivo de firmware contiene menos datos de los que indica su cabecera"},
    // pl: Plik firmware zawiera za mało danych
    // en: The firmware file holds too little data
    {kFwStatusTooShort, "El archivo de firmware contiene muy pocos datos"},
    // pl: Błędna suma kontrolna pliku firmware
    // en: Wrong check value of the firmware file
    {kFwStatusBadCheck, "Suma de control del archivo de firmware errónea"},
    // pl: Nieobsługiwany znacznik formatu pliku firmware
    // en: Unsupported format mark of the firmware file
    {kFwFormatUnsupported, "Marca de formato del archivo de firmware no admitida"},
    // pl: Plik firmware
    // en: Firmware file
    {kCliFirmwareFile, "Archivo de firmware"},
    // pl: Wersja pliku firmware
    // en: Firmware file version
    {kCliImageVersion, "Versión del archivo de firmware"},
    // pl: Rodzina urządzeń
    // en: Device family
    {kCliDeviceFamily, "Familia de dispositivos"},
    // pl: Znacznik formatu
    // en: Format mark
    {kCliFormatMark, "Marca de formato"},
    // pl: Opis
    // en: Description
    {kCliFreeText, "Descripción"},
    // pl: Długość danych
    // en: Data length
    {kCliPayloadLength, "Longitud de datos"},
    // pl: Rozmiar obrazu
    // en: Image size
    {kCliImageSize, "Tamaño de la imagen"},
    // pl: Liczba stron
    // en: Pages
    {kCliPageCount, "Número de páginas"},
    // pl: Zapisana suma kontrolna
    // en: Stored check value
    {kCliStoredCheck, "Suma de control guardada"},
    // pl: Obliczona suma kontrolna
    // en: Computed check value
    {kCliComputedCheck, "Suma de control calculada"},
    // pl: Stan pliku
    // en: File state
    {kCliFileState, "Estado del archivo"},
    // pl: Firmware sterownika został zaktualizowany.
    // en: The controller firmware has been updated.
    {kCliFirmwareUpdated, "El firmware de la centralita se ha actualizado."},

    // Map creation and the time-correction curve
    // pl: Nie można odczytać pliku zapisu diagnostyki: 
    // en: Cannot read the diagnostics recording file: 
    {kCliRecordingUnreadable, "No se puede leer el archivo de registro de diagnóstico: "},
    // pl: To nie jest plik zapisu diagnostyki: 
    // en: This is not a diagnostics recording file: 
    {kCliNotARecording, "Este no es un archivo de registro de diagnóstico: "},
    // pl: Zapis nie zawiera przedziału podciśnienia z danymi na obu paliwach: korekty są zerowe.
    // en: The recording holds no vacuum range with data on both fuels: the corrections are zero.
    {kCliNoMapData, "El registro no contiene ningún rango de vacío con datos en ambos combustibles: las correcciones son cero."},
    // Settings groups read from the controller
    // pl: Nie odczytano ze sterownika grup ustawień: 
    // en: Settings groups not read from the controller: 
    {kSettingsGroupsNotRead, "Grupos de ajustes no leídos de la centralita: "},
    // pl: Nic nie zapisano: nie można odczytać ze sterownika grup ustawień, które zapis musi zachować: 
    // en: Nothing was written: the settings groups the write must keep could not be read from the controller: 
    {kKeptGroupsNotRead, "No se ha escrito nada: no se pudieron leer de la centralita los grupos de ajustes que la escritura debe conservar: "},
    // Settings screen and q385ctl set
    // pl: Wartość spoza listy: 
    // en: Value not offered: 
    {kCliValueNotOffered, "Valor no permitido: "},
    // pl: Dozwolone wartości: 
    // en: Values offered: 
    {kCliOfferedValues, "Valores permitidos: "},
    // Auto-calibration: restoring the emulator delay, q385ctl calibrate and adjust
    // pl: Nie udało się przywrócić opóźnienia emulatora w sterowniku - sprawdź ustawienia!
    // en: The emulator delay could not be restored in the controller - check the settings!
    {kCalibDelayRestoreFailed, "No se pudo restablecer el retardo del emulador en la centralita - ¡compruebe los ajustes!"},
    // pl: Autokalibracja: silnik rozgrzany, stabilne wolne obroty. Sterownik zostanie kilka razy przełączony między benzyną a LPG, a wyliczona poprawka zostanie wpisana do wszystkich cylindrów. Aby rozpocząć, dodaj --yes.
    // en: Auto-calibration: the engine must be warm and idle steadily. The controller will be switched between petrol and LPG several times and the computed correction written to every cylinder. Add --yes to start.
    {kCliCalibrateExplain, "Autocalibración: el motor debe estar caliente y al ralentí estable. La centralita se conmutará varias veces entre gasolina y LPG y la corrección calculada se escribirá en todos los cilindros. Añada --yes para empezar."},
    // pl: Autokalibracja w toku
    // en: Auto-calibration running
    {kCliCalibrating, "Autocalibración en curso"},
    // pl: Poprawka końcowa (ms)
    // en: Final correction (ms)
    {kCliFinalCorrection, "Corrección final (ms)"},
    // pl: Autokalibracja przerwana
    // en: Auto-calibration stopped
    {kCliCalibrateStopped, "Autocalibración detenida"},
    // pl: Poprawki cylindrów (ms)
    // en: Cylinder corrections (ms)
    {kCliMainCorrections, "Correcciones de los cilindros (ms)"},
    // Workshop screens: fuel-level sensor, device information, service tools, installer password
    // pl: Sterownik nie ma zapisanych danych montażowych.
    // en: The controller holds no installation data.
    {kNoMountData, "La centralita no tiene datos de instalación."},
    // pl: Silnik nie pracuje na LPG: wtryskiwacze można przełączać tylko podczas pracy na LPG.
    // en: The engine is not running on LPG: injectors can be switched only while it runs on LPG.
    {kNotOnGasNoChange, "El motor no funciona con LPG: los inyectores solo se pueden conmutar funcionando con LPG."},
    // pl: Cylinder nr
    // en: Cylinder no.
    {kCylinder, "Cilindro n.º"},
    // pl: Nieprawidłowe hasło.
    // en: Wrong password.
    {kWrongPassword, "Contraseña incorrecta."},
    // pl: Nowe hasło:
    // en: New password:
    {kNewPasswordPrompt, "Nueva contraseña:"},
    // pl: Powtórz nowe hasło:
    // en: Repeat the new password:
    {kRepeatPasswordPrompt, "Repita la nueva contraseña:"},
    // pl: Hasła nie są zgodne.
    // en: The passwords do not match.
    {kPasswordsDiffer, "Las contraseñas no coinciden."},
    // pl: Hasło musi mieć od 4 do 64 znaków i nie może zawierać znaków sterujących.
    // en: The password must have 4 to 64 characters and no control characters.
    {kPasswordRules, "La contraseña debe tener de 4 a 64 caracteres, sin caracteres de control."},
    // pl: Hasło instalatora zostało zmienione.
    // en: The installer password has been changed.
    {kPasswordChanged, "La contraseña del instalador se ha cambiado."},
    // pl: Nie można zapisać hasła w konfiguracji programu.
    // en: The password cannot be saved in the program's configuration.
    {kPasswordSaveFailed, "No se puede guardar la contraseña en la configuración del programa."},
    // pl: Czy zaprogramować sterownik tym plikiem?
    // en: Program the controller with this file?
    {kFirmwareConfirm, "¿Programar la centralita con este archivo?"},
    // pl: Wysłane strony:
    // en: Pages sent:
    {kFwPagesSent, "Páginas enviadas:"},
    // Settings backups, restore and comparison
    // pl: Nic nie zapisano: bez wszystkich ustawień odczytanych ze sterownika nie można zrobić kopii zapasowej. Nie odczytano grup: 
    // en: Nothing was written: without all settings read from the controller no backup can be made. Groups not read: 
    {kBackupSettingsNotRead, "No se ha escrito nada: sin todos los ajustes leídos de la centralita no se puede hacer una copia de seguridad. Grupos no leídos: "},
    // pl: Nic nie zapisano: nie można zapisać kopii zapasowej ustawień: 
    // en: Nothing was written: the settings backup cannot be saved: 
    {kBackupWriteFailed, "No se ha escrito nada: no se puede guardar la copia de seguridad de los ajustes: "},
    // pl: Nie można utworzyć katalogu kopii zapasowych; zapis odbędzie się bez kopii: 
    // en: The backups folder cannot be created; writing goes on without a backup: 
    {kBackupNoDirectory, "No se puede crear la carpeta de copias de seguridad; se escribe sin copia: "},
    // pl: Czy wpisać do sterownika kopię ustawień z 
    // en: Write the settings backup of this date to the controller: 
    {kRestoreBackupQuestion, "¿Escribir en la centralita la copia de los ajustes del "},
    // pl: Przywróć kopię ustawień...
    // en: Restore settings backup...
    {kRestoreBackupMenu, "Restaurar copia de los ajustes..."},
    // pl: Przywróć kopię ustawień
    // en: Restore settings backup
    {kRestoreBackupTitle, "Restaurar copia de los ajustes"},
    // pl: Data i godzina
    // en: Date and time
    {kRestoreBackupDate, "Fecha y hora"},
    // pl: Różne ustawienia
    // en: Settings that differ
    {kRestoreBackupDifferences, "Ajustes distintos"},
    // pl: Brak kopii zapasowych ustawień tego sterownika.
    // en: There are no settings backups of this controller.
    {kRestoreBackupNone, "No hay copias de seguridad de los ajustes de esta centralita."},
    // pl: Przywróć
    // en: Restore
    {kRestoreBackupButton, "Restaurar"},
    // pl: nieczytelna
    // en: unreadable
    {kRestoreBackupUnreadable, "ilegible"},
    // Live chart, recording and replay
    // pl: Pominięte uszkodzone wiersze zapisu: 
    // en: Damaged recording lines skipped: 
    {kReplayDamagedLines, "Líneas dañadas de la grabación omitidas: "},
    // pl: Plik nie zawiera żadnej próbki diagnostyki: 
    // en: The file holds no diagnostics sample: 
    {kReplayNoSamples, "El archivo no contiene ninguna muestra del diagnóstico: "},
    // pl: Trwa odtwarzanie zapisu diagnostyki: polecenia dla sterownika są niedostępne. Zakończ odtwarzanie, aby połączyć się ze sterownikiem.
    // en: A diagnostics recording is being replayed: commands to the controller are not available. End the replay to connect to the controller.
    {kReplayRefused, "Se está reproduciendo una grabación del diagnóstico: las órdenes a la centralita no están disponibles. Termine la reproducción para conectarse a la centralita."},
    // pl: Rozpocznij zapis diagnostyki...
    // en: Start diagnostics recording...
    {kRecordStart, "Iniciar grabación del diagnóstico..."},
    // pl: Zakończ zapis diagnostyki
    // en: Stop diagnostics recording
    {kRecordStop, "Detener grabación del diagnóstico"},
    // pl: Odtwórz zapis diagnostyki...
    // en: Replay a diagnostics recording...
    {kReplayOpen, "Reproducir grabación del diagnóstico..."},
    // pl: Zakończ odtwarzanie
    // en: End replay
    {kReplayLeave, "Terminar reproducción"},
    // pl: ZAPIS
    // en: REC
    {kRecordingIndicator, "GRAB."},
    // pl: ODTWARZANIE
    // en: REPLAY
    {kReplayIndicator, "REPRODUCCIÓN"},
    // pl: Wykres
    // en: Chart
    {kChartCaption, "Gráfico"},
    // pl: Pauza
    // en: Pause
    {kChartPause, "Pausa"},
    // pl: Wznów
    // en: Resume
    {kChartResume, "Reanudar"},
    // pl: Zapisy diagnostyki
    // en: Diagnostics recordings
    {kRecordingFilter, "Grabaciones del diagnóstico"},
    // pl: Zapis diagnostyki wymaga połączenia ze sterownikiem.
    // en: Recording needs a connection to the controller.
    {kRecordNeedsLink, "La grabación del diagnóstico necesita conexión con la centralita."},
    // Failure state
    // pl: Przesłane strony firmware: 
    // en: Firmware pages sent: 
    {kFlashStatePages, "Páginas de firmware enviadas: "},
    // pl: Sterownik jest w trybie programowania i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    // en: The controller is in programming mode and will not run the car until a flash completes.
    {kFlashStateInLoader, "La centralita está en modo de programación y no hará funcionar el coche hasta que se complete una programación."},
    // pl: Sterownik mógł pozostać w trybie programowania; wtedy nie odpowiada i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    // en: The controller may have stayed in programming mode; it then does not answer and will not run the car until a flash completes.
    {kFlashStateMaybeInLoader, "La centralita puede haber quedado en modo de programación; en ese caso no responde y no hará funcionar el coche hasta que se complete una programación."},
    // pl: Aby dokończyć programowanie, uruchom: 
    // en: To complete the programming, run: 
    {kFlashRecoverCommand, "Para completar la programación, ejecute: "},
    // pl: Aby dokończyć programowanie, wybierz ponownie aktualizację firmware na ekranie informacji o urządzeniu: program zaproponuje zaprogramowanie sterownika w trybie programowania.
    // en: To complete the programming, choose the firmware update again on the device information screen: the program will offer to program the controller in programming mode.
    {kFlashRecoverWindow, "Para completar la programación, elija de nuevo la actualización del firmware en la pantalla de información del dispositivo: el programa ofrecerá programar la centralita en modo de programación."},
    // pl: Sterownik nie odpowiada. Jeśli aktualizacja firmware została przerwana, czeka on w trybie programowania.\nCzy zaprogramować go od nowa całym plikiem firmware przez port 
    // en: The controller does not answer. If a firmware update was interrupted, it is waiting in programming mode.\nProgram it again with the whole firmware file through port 
    {kFlashRecoverQuestion, "La centralita no responde. Si se interrumpió una actualización del firmware, espera en modo de programación.\n¿Programarla de nuevo con el archivo de firmware completo por el puerto "},
    // pl: Żaden sterownik w trybie programowania nie odpowiada na porcie 
    // en: No controller in programming mode answers on port 
    {kFlashRecoverNoAnswer, "Ninguna centralita en modo de programación responde en el puerto "},
    // pl: Zapisane grupy ustawień: 
    // en: Settings groups written: 
    {kWriteStateWritten, "Grupos de ajustes escritos: "},
    // pl: Niezapisane grupy ustawień: 
    // en: Settings groups not written: 
    {kWriteStateNotWritten, "Grupos de ajustes no escritos: "},
    // pl: Nic nie zostało zapisane: sterownik ma nadal swoje dotychczasowe ustawienia.
    // en: Nothing was written: the controller still holds its previous settings.
    {kWriteStateNothing, "No se ha escrito nada: la centralita conserva sus ajustes anteriores."},
    // pl: Sterownik ma teraz część nowych i część dotychczasowych ustawień. Ponowny zapis tego samego pliku dokończy zmianę.
    // en: The controller now holds some new and some previous settings. Writing the same file again completes the change.
    {kWriteStateAgainFile, "La centralita tiene ahora parte de los ajustes nuevos y parte de los anteriores. Escribir de nuevo el mismo archivo completa el cambio."},
    // pl: Sterownik ma teraz część fabrycznych i część dotychczasowych ustawień. Ponowne przywrócenie ustawień fabrycznych dokończy zmianę.
    // en: The controller now holds some factory and some previous settings. Restoring the factory settings again completes the change.
    {kWriteStateAgainFactory, "La centralita tiene ahora parte de los ajustes de fábrica y parte de los anteriores. Restaurar de nuevo los ajustes de fábrica completa el cambio."},
    // pl: Wszystkie grupy zostały zapisane, ale sterownik nie potwierdził ponownego uruchomienia; nowe ustawienia zaczną działać po jego ponownym uruchomieniu.
    // en: All groups were written, but the controller did not confirm its restart; the new settings take effect once it restarts.
    {kWriteStateRestartFailed, "Se han escrito todos los grupos, pero la centralita no ha confirmado su reinicio; los nuevos ajustes se aplicarán cuando se reinicie."},
    // Bad input: settings and language files, output files, standard output
    // pl: Nie podano nazwy pliku.
    // en: No file name was given.
    {kFileNoName, "No se indicó ningún nombre de archivo."},
    // pl: to nie jest zwykły plik
    // en: not a regular file
    {kFileNotRegular, "no es un archivo normal"},
    // pl: plik jest za duży
    // en: the file is too large
    {kFileTooLarge, "el archivo es demasiado grande"},
    // pl: Wartość w pliku ustawień nie jest liczbą
    // en: A value in the settings file is not a number
    {kSettingsValueNotNumber, "Un valor del archivo de configuración no es un número"},
    // pl: Wartość w pliku ustawień jest poza zakresem
    // en: A value in the settings file is out of range
    {kSettingsValueOutOfRange, "Un valor del archivo de configuración está fuera de rango"},
    // pl: wiersz
    // en: line
    {kSettingsFileLine, "línea"},
    // pl: liczba całkowita
    // en: a whole number
    {kSettingsWholeNumber, "número entero"},
    // pl: Nie można zapisać wyników na standardowe wyjście: 
    // en: Cannot write the output to standard output: 
    {kStdoutWriteFailed, "No se puede escribir la salida en la salida estándar: "},
    // pl: Nie można zapisać pliku zapisu diagnostyki: 
    // en: Cannot write the diagnostics recording file: 
    {kRecordingWriteFailed, "No se puede escribir el archivo de grabación del diagnóstico: "},
    // pl: Zapisane dotąd próbki pozostały w pliku: 
    // en: The samples recorded so far are kept in the file: 
    {kRecordingPartKept, "Las muestras grabadas hasta ahora quedan en el archivo: "},
    // pl: Utracono połączenie ze sterownikiem podczas odczytu ustawień.
    // en: The connection to the controller was lost while reading the settings.
    {kCliLinkLostDuringRead, "Se perdió la conexión con la centralita durante la lectura de la configuración."},
    // pl: Mapa wtrysku w sterowniku nie zgadza się ze swoją sumą kontrolną: jej zapis został przerwany. Kopia zapasowa zachowa mapę taką, jaką sterownik ma teraz (oznaczoną jako uszkodzona), a zapis pliku ustawień lub ustawień fabrycznych zapisze ją na nowo.
    // en: The injection map in the controller does not match its check value: writing it was cut short. The backup keeps the map as the controller holds it now (marked damaged), and writing a settings file or the factory settings writes it anew.
    {kMapCheckValueWrong, "El mapa de inyección de la centralita no coincide con su suma de control: su escritura se interrumpió. La copia de seguridad guarda el mapa tal como lo tiene ahora la centralita (marcado como dañado), y escribir un archivo de ajustes o los ajustes de fábrica lo escribe de nuevo."},
    // pl: Zapis mapy wtrysku został przerwany: mapa w sterowniku może nie zgadzać się ze swoją sumą kontrolną. Ponowny zapis zachowa ją w kopii zapasowej taką, jaką sterownik ma (oznaczoną jako uszkodzona), i zapisze mapę na nowo.
    // en: Writing the injection map was cut short: the map in the controller may not match its check value. Writing again keeps it in the backup as the controller holds it (marked damaged) and writes the map anew.
    {kWriteStateMapCut, "La escritura del mapa de inyección se interrumpió: el mapa de la centralita puede no coincidir con su suma de control. Escribir de nuevo lo guarda en la copia de seguridad tal como lo tiene la centralita (marcado como dañado) y escribe el mapa de nuevo."},
    // pl: Sterownik odpowiada normalnie, więc nie jest w trybie programowania; nic nie zaprogramowano. Firmware zmienia zwykła aktualizacja (q385ctl flash PLIK, bez --recover). Port: 
    // en: The controller answers normally, so it is not in programming mode; nothing was programmed. A plain update changes its firmware (q385ctl flash FILE, without --recover). Port: 
    {kFlashRecoverControllerAnswers, "La centralita responde con normalidad, así que no está en modo de programación; no se programó nada. El firmware se cambia con una actualización normal (q385ctl flash ARCHIVO, sin --recover). Puerto: "},
    // pl: Port jest zajęty przez inny program: 
    // en: The port is in use by another program: 
    {kPortBusy, "El puerto está ocupado por otro programa: "},
    // pl: Zamknij program, który używa portu, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: Close the program that uses the port, or wait until it has finished, and try again.
    {kPortBusyWayOut, "Cierre el programa que usa el puerto, o espere a que termine, e inténtelo de nuevo."},
    // pl: Sprawdzone porty: 
    // en: Ports tried: 
    {kCliPortsTried, "Puertos probados: "},
    // pl: Nie ma żadnego portu szeregowego do sprawdzenia (podaj go opcją --port).
    // en: There is no serial port to try (name one with --port).
    {kCliNoPortsToTry, "No hay ningún puerto serie que probar (indique uno con --port)."},
    // pl: Sprawdź, czy kabel diagnostyczny jest podłączony do sterownika i do komputera, czy zapłon jest włączony i czy użytkownik należy do grupy dialout (sudo usermod -aG dialout $USER, potem zaloguj się ponownie).
    // en: Check that the diagnostic cable is connected to the controller and to the computer, that the ignition is on and that the user is in the dialout group (sudo usermod -aG dialout $USER, then log in again).
    {kCliControllerCheck, "Compruebe que el cable de diagnóstico está conectado a la centralita y al ordenador, que el contacto está puesto y que el usuario pertenece al grupo dialout (sudo usermod -aG dialout $USER y vuelva a iniciar sesión)."},
    // pl: Sterownik przechowuje inną wartość niż wybrana: 
    // en: The controller holds another value than the one chosen: 
    {kSetHeldOtherValue, "La centralita guarda un valor distinto del elegido: "},
    // pl: Wartość została zapisana, ale nie udało się jej odczytać ze sterownika; sprawdź połączenie i odczytaj ustawienia ponownie: 
    // en: The value was written, but it could not be read back from the controller; check the connection and read the settings again: 
    {kSetNotReadBack, "El valor se escribió, pero no se pudo volver a leer de la centralita; compruebe la conexión y lea de nuevo los ajustes: "},
    // pl: Ta wartość nie jest dostępna dla czujnika temperatury ustawionego w sterowniku; nic nie zostało zapisane: 
    // en: This value is not available for the temperature sensor set in the controller; nothing was written: 
    {kSetNotOfferedForSensor, "Este valor no está disponible para el sensor de temperatura ajustado en la centralita; no se escribió nada: "},
    // pl: Sterownik nie przechowuje tego ustawienia: 
    // en: The controller does not keep this setting: 
    {kSettingNotKept, "La centralita no guarda este ajuste: "},
    // pl: To ustawienie wymaga oprogramowania sterownika w wersji 2.0 lub nowszej; wersja sterownika: 
    // en: This setting needs controller firmware 2.0 or later; the controller's version: 
    {kSettingNeedsFirmware2, "Este ajuste necesita el firmware de la centralita 2.0 o posterior; versión de la centralita: "},
    // pl: Sterownik ma już zapisane dane montażowe zakładu: 
    // en: The controller already holds the installation data of the workshop: 
    {kMountDataLocked, "La centralita ya guarda los datos de instalación del taller: "},
    // pl: Nazwę zakładu można zmienić dopiero po skasowaniu danych montażowych hasłem instalatora (install-data clear).
    // en: The workshop name can be changed only after the installation data have been cleared with the installer password (install-data clear).
    {kMountDataClearFirst, "El nombre del taller solo se puede cambiar después de borrar los datos de instalación con la contraseña del instalador (install-data clear)."},
    // pl: Podaj obecne hasło instalatora:
    // en: Enter the current installer password:
    {kCurrentPasswordPrompt, "Introduzca la contraseña actual del instalador:"},
    // pl: Nie można odczytać pliku konfiguracji programu: 
    // en: The program's configuration file cannot be read: 
    {kConfigUnreadable, "No se puede leer el archivo de configuración del programa: "},
    // pl: Plik pozostał bez zmian i hasło instalatora nie może zostać sprawdzone. Napraw lub usuń ten plik; po usunięciu obowiązuje znowu hasło producenta, a nazwa zakładu i ostatni port zostają zapomniane.
    // en: The file was left as it is, and the installer password cannot be checked. Repair or remove the file; once it is removed the maker's password applies again, and the workshop name and the last port are forgotten.
    {kConfigUnreadableWayOut, "El archivo se ha dejado como estaba y la contraseña del instalador no se puede comprobar. Repare o elimine el archivo; una vez eliminado vuelve a valer la contraseña del fabricante y se olvidan el nombre del taller y el último puerto."},
    // pl: plik jest uszkodzony
    // en: the file is damaged
    {kFileDamaged, "el archivo está dañado"},
    // pl: zapisane hasło instalatora jest uszkodzone
    // en: the stored installer password is damaged
    {kPasswordValueDamaged, "la contraseña del instalador guardada está dañada"},
    // pl: Silnik nie pracuje: sterownik nie podaje obrotów ani czasów wtrysku. Uruchom silnik, rozgrzej go i pozostaw na wolnych obrotach, a potem uruchom kalibrację ponownie.
    // en: The engine is not running: the controller reports no engine speed and no injection times. Start the engine, let it warm up and idle, then start the calibration again.
    {kCalibEngineStopped, "El motor no está en marcha: la centralita no indica revoluciones ni tiempos de inyección. Arranque el motor, deje que se caliente al ralentí y vuelva a iniciar la calibración."},
    // pl: Poprawka nie jest liczbą: 
    // en: The correction is not a number: 
    {kCorrectionNotNumber, "La corrección no es un número: "},
    // pl: Poprawka musi mieścić się w zakresie -3.00 … 6.00 ms: 
    // en: The correction must be within -3.00 … 6.00 ms: 
    {kCorrectionOutOfRange, "La corrección debe estar entre -3.00 … 6.00 ms: "},
    // pl: Nieznane polecenie: 
    // en: Unknown command: 
    {kCliUnknownCommand, "Orden desconocida: "},
    // pl: Nieznana opcja: 
    // en: Unknown option: 
    {kCliUnknownOption, "Opción desconocida: "},
    // pl: Brak wartości dla: 
    // en: A value is missing for: 
    {kCliMissingValue, "Falta el valor de: "},
    // pl: Nie podano polecenia.
    // en: No command given.
    {kCliNoCommand, "No se ha indicado ninguna orden."},
    // pl: Polecenia i opcje opisuje: q385ctl --help
    // en: The commands and options are described by: q385ctl --help
    {kCliSeeHelp, "Las órdenes y opciones se describen con: q385ctl --help"},
    // pl: Nie można zapisać śladu łącza do pliku: 
    // en: Cannot write the line trace to the file: 
    {kTraceFileFailed, "No se puede escribir la traza de la línea en el archivo: "},
    // pl: Tego nie można teraz przerwać; kończę.
    // en: This cannot be stopped now; finishing.
    {kCannotStopNow, "Ahora no se puede detener; terminando."},
    // pl: Plik firmware jest przeznaczony dla innej rodziny sterowników. Rodzina pliku: 
    // en: The firmware file is meant for another controller family. The file's family: 
    {kFirmwareWrongFamily, "El archivo de firmware es para otra familia de centralitas. Familia del archivo: "},
    // pl: Rodzina sterownika: 
    // en: The controller's family: 
    {kFirmwareControllerFamily, "Familia de la centralita: "},
    // pl: Plik języka jest uszkodzony lub nie można go odczytać; teksty są wyświetlane po polsku: 
    // en: The language file is damaged or cannot be read; texts are shown in Polish: 
    {kLangFileDamaged, "El archivo de idioma está dañado o no se puede leer; los textos se muestran en polaco: "},
    // pl: Kalibracja przerwana: sterownik zachował poprawkę z pierwszego przebiegu: 
    // en: Calibration stopped: the controller keeps the correction of the first pass: 
    {kCalibStoppedFirstPass, "Calibración detenida: la centralita conserva la corrección de la primera pasada: "},
    // pl: Nie ma ekranu: okno q385 potrzebuje wyświetlacza (DISPLAY lub WAYLAND_DISPLAY). Bez niego te same prace wykonuje q385ctl w wierszu poleceń, a q385 --screenshots KATALOG zapisuje obrazy ekranów.
    // en: No display: the q385 window needs one (DISPLAY or WAYLAND_DISPLAY). Without it, q385ctl does the same work on the command line, and q385 --screenshots DIRECTORY saves pictures of the screens.
    {kNoDisplay, "No hay pantalla: la ventana q385 necesita una (DISPLAY o WAYLAND_DISPLAY). Sin ella, q385ctl hace el mismo trabajo en la línea de comandos y q385 --screenshots DIRECTORIO guarda imágenes de las pantallas."},
    // pl: Baza warsztatu nie zapisuje tej pracy ze sterownikiem: 
    // en: The workshop database is not recording this work with the controller: 
    {kWorkshopNotRecorded, "La base de datos del taller no registra este trabajo con la centralita: "},
    // pl: Praca ze sterownikiem trwa dalej; wpisy zapisane w bazie wcześniej pozostają bez zmian. Zwolnij miejsce na dysku lub popraw uprawnienia albo wskaż inny plik bazy opcją --db.
    // en: Work with the controller goes on; the entries recorded earlier stay as they were. Free disk space or fix the permissions, or name another database file with --db.
    {kWorkshopNotRecordedWayOut, "El trabajo con la centralita continúa; las entradas registradas antes quedan sin cambios. Libere espacio en disco o corrija los permisos, o indique otro archivo de base de datos con --db."},
    // pl: Baza warsztatu była do końca pracy zajęta przez inny program, więc zdarzenia tej pracy ze sterownikiem nie zostały w niej zapisane: 
    // en: The workshop database was held by another program until the end of the work, so the events of this work with the controller were not recorded in it: 
    {kWorkshopBusyEventsLost, "La base de datos del taller estuvo ocupada por otro programa hasta el final del trabajo, por lo que los eventos de este trabajo con la centralita no se registraron en ella: "},
    // pl: Praca ze sterownikiem nie zależy od bazy. Zamknij inny program, który używa bazy warsztatu, zanim zaczniesz następną pracę.
    // en: The work with the controller does not depend on the database. Close the other program that uses the workshop database before you start the next work.
    {kWorkshopBusyEventsLostWayOut, "El trabajo con la centralita no depende de la base de datos. Cierre el otro programa que usa la base de datos del taller antes de empezar el siguiente trabajo."},
    // pl: plik bazy lub jej katalog jest tylko do odczytu
    // en: the database file or its folder is read-only
    {kWorkshopReadOnly, "el archivo de la base de datos o su carpeta es de solo lectura"},
    // pl: brak miejsca na dysku
    // en: the disk is full
    {kWorkshopFull, "el disco está lleno"},
    // pl: plik bazy jest uszkodzony
    // en: the database file is damaged
    {kWorkshopDamaged, "el archivo de la base de datos está dañado"},
    // pl: baza jest zajęta przez inny program
    // en: another program holds the database
    {kWorkshopBusy, "otro programa ocupa la base de datos"},
    // pl: nie można otworzyć pliku bazy
    // en: the database file cannot be opened
    {kWorkshopCannotOpen, "no se puede abrir el archivo de la base de datos"},
    // pl: Plik bazy warsztatu był uszkodzony i został przeniesiony (nie usunięty) do: 
    // en: The workshop database file was damaged and has been moved (not deleted) to: 
    {kWorkshopMovedAside, "El archivo de la base de datos del taller estaba dañado y se ha movido (no borrado) a: "},
    // pl: Rozpoczęto nową bazę warsztatu; praca ze sterownikiem trwa dalej i jest w niej zapisywana.
    // en: A new workshop database was started; work with the controller goes on and is recorded in it.
    {kWorkshopNewStarted, "Se ha iniciado una nueva base de datos del taller; el trabajo con la centralita continúa y se registra en ella."},
    // pl: Numer VIN musi mieć 17 znaków: cyfry i litery A–Z bez I, O i Q: 
    // en: A VIN has 17 characters: digits and the letters A–Z without I, O and Q: 
    {kVinInvalid, "El VIN tiene 17 caracteres: cifras y letras A–Z sin I, O ni Q: "},
    // pl: Podaj co najmniej jedną daną pojazdu: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    // en: Give at least one vehicle detail: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    {kVehicleNothingToSet, "Indique al menos un dato del vehículo: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone."},
    // pl: Zapisano pojazd sterownika: 
    // en: Vehicle of the controller saved: 
    {kVehicleSaved, "Vehículo de la centralita guardado: "},
    // pl: Do tego sterownika nie przypisano pojazdu: 
    // en: No vehicle is attached to this controller: 
    {kVehicleNone, "Esta centralita no tiene vehículo asignado: "},
    // pl: Usunięto właściciela i telefon pojazdu sterownika: 
    // en: Owner and phone erased from the vehicle of controller: 
    {kVehicleForgotten, "Se han borrado el propietario y el teléfono del vehículo de la centralita: "},
    // pl: Żaden pojazd w bazie warsztatu nie pasuje do: 
    // en: No vehicle in the workshop database matches: 
    {kVehicleNoMatch, "Ningún vehículo de la base de datos del taller coincide con: "},
    // pl: Nie zapisano pojazdu w bazie warsztatu: 
    // en: The vehicle was not saved in the workshop database: 
    {kVehicleNotSaved, "El vehículo no se ha guardado en la base de datos del taller: "},
    // pl: Brak wizyt w bazie warsztatu.
    // en: No visits in the workshop database.
    {kWorkshopNoVisits, "No hay visitas en la base de datos del taller."},
    // pl: Baza warsztatu jeszcze nie istnieje: 
    // en: The workshop database does not exist yet: 
    {kWorkshopDbMissing, "La base de datos del taller aún no existe: "},
    // pl: Nie można odczytać bazy warsztatu: 
    // en: The workshop database cannot be read: 
    {kWorkshopDbUnreadable, "No se puede leer la base de datos del taller: "},
    // pl: Ta wizyta nie ma kopii ustawień w bazie warsztatu: 
    // en: This visit has no settings backup in the workshop database: 
    {kWorkshopVisitNoBackup, "Esta visita no tiene copia de los ajustes en la base de datos del taller: "},
    // pl: Baza warsztatu jest spójna: 
    // en: The workshop database is sound: 
    {kWorkshopCheckOk, "La base de datos del taller está íntegra: "},
    // pl: Baza warsztatu jest uszkodzona: 
    // en: The workshop database is damaged: 
    {kWorkshopCheckFailed, "La base de datos del taller está dañada: "},
    // pl: Kopia bazy warsztatu zapisana: 
    // en: Copy of the workshop database written: 
    {kWorkshopCopied, "Copia de la base de datos del taller guardada: "},
    // pl: Nie można zapisać kopii bazy warsztatu; plik docelowy pozostał bez zmian: 
    // en: The copy of the workshop database cannot be written; the target file is unchanged: 
    {kWorkshopCopyFailed, "No se puede guardar la copia de la base de datos del taller; el archivo de destino no ha cambiado: "},
    // pl: Kopie ustawień w bazie warsztatu:
    // en: Settings backups in the workshop database:
    {kWorkshopBackupsHeader, "Copias de los ajustes en la base de datos del taller:"},
    // pl: Baza warsztatu nie ma ustawień tego sterownika z pełnego odczytu; podłącz sterownik i utwórz raport bez QUERY: 
    // en: The workshop database holds no settings of a full read of this controller; connect it and make the report without QUERY: 
    {kWorkshopNoSnapshot, "La base de datos del taller no tiene los ajustes de una lectura completa de esta centralita; conéctela y cree el informe sin QUERY: "},
    // pl: Nie sprawdzono bazy warsztatu: 
    // en: The workshop database was not checked: 
    {kWorkshopNotChecked, "No se comprobó la base de datos del taller: "},
    // pl: trzyma ją inny program
    // en: another program holds it
    {kWorkshopHeldBy, "otro programa la tiene ocupada"},
    // pl: utworzyła ją nowsza wersja programu: schemat 
    // en: made by a newer version of the program: schema 
    {kWorkshopNewerSchema, "creada por una versión más reciente del programa: esquema "},
    // pl: , ten program zna 
    // en: , this program knows 
    {kWorkshopSchemaKnown, ", este programa conoce "},
    // pl: to potok nazwany (FIFO), nie zwykły plik
    // en: a named pipe (FIFO), not a regular file
    {kWorkshopIsFifo, "una tubería con nombre (FIFO), no un archivo normal"},
    // pl: to katalog, nie zwykły plik
    // en: a directory, not a regular file
    {kWorkshopIsDirectory, "una carpeta, no un archivo normal"},
    // pl: to plik urządzenia, nie zwykły plik
    // en: a device, not a regular file
    {kWorkshopIsDevice, "un dispositivo, no un archivo normal"},
    // pl: to nie jest baza warsztatu (ani plik SQLite)
    // en: not a workshop database (not an SQLite file)
    {kWorkshopNotSqlite, "no es una base de datos del taller (no es un archivo SQLite)"},
    // pl: to nie jest baza warsztatu (to plik SQLite innego programu)
    // en: not a workshop database (another program's SQLite file)
    {kWorkshopOtherSqlite, "no es una base de datos del taller (es el archivo SQLite de otro programa)"},
    // pl: to nie jest baza warsztatu (plik SQLite bez jej oznaczenia, którego nie da się odczytać)
    // en: not a workshop database (an SQLite file without its mark that cannot be read)
    {kWorkshopUnreadableSqlite, "no es una base de datos del taller (un archivo SQLite sin su marca que no se puede leer)"},
    // pl: Praca ze sterownikiem trwa dalej. 
    // en: Work with the controller goes on. 
    {kWorkshopWorkGoesOn, "El trabajo con la centralita continúa. "},
    // pl: Wpisy zapisane wcześniej pozostają bez zmian. Zamknij drugi program, który używa pliku bazy, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: The entries recorded earlier stay as they were. Close the other program that uses the database file, or wait until it has finished, and try again.
    {kWorkshopBusyAdvice, "Las entradas registradas antes quedan sin cambios. Cierre el otro programa que usa el archivo de la base de datos, o espere a que termine, y vuelva a intentarlo."},
    // pl: Plik pozostał bez zmian. Użyj nowszej wersji programu albo wskaż inny plik bazy opcją --db.
    // en: The file was left unchanged. Use the newer version of the program, or name another database file with --db.
    {kWorkshopNewerAdvice, "El archivo quedó sin cambios. Use la versión más reciente del programa, o indique otro archivo de base de datos con --db."},
    // pl: Plik pozostał bez zmian. Wskaż plik bazy warsztatu opcją --db albo przenieś ten plik w inne miejsce.
    // en: The file was left unchanged. Name the workshop database file with --db, or move this file out of the way.
    {kWorkshopNotOursAdvice, "El archivo quedó sin cambios. Indique el archivo de la base de datos del taller con --db, o mueva este archivo a otro lugar."},
    // pl: Popraw uprawnienia lub ścieżkę albo wskaż inny plik bazy opcją --db.
    // en: Fix the permissions or the path, or name another database file with --db.
    {kWorkshopCannotOpenAdvice, "Corrija los permisos o la ruta, o indique otro archivo de base de datos con --db."},
    // pl: Nie usuwaj tego pliku: odłóż go na bok i, jeśli ją masz, wstaw w jego miejsce kopię zrobioną wcześniej poleceniem workshop backup.
    // en: Do not delete this file: put it aside and, if you have one, put a copy made earlier with workshop backup in its place.
    {kWorkshopDamagedAdvice, "No borre este archivo: apártelo y, si la tiene, ponga en su lugar una copia hecha antes con workshop backup."},
    // pl: Kopia ustawień z wizyty 
    // en: The settings backup of visit 
    {kBackupAltered, "La copia de los ajustes de la visita "},
    // pl:  zmieniła się od chwili zapisania: SHA-256 zapisany 
    // en:  has changed since it was kept: SHA-256 kept 
    {kBackupAlteredKept, " ha cambiado desde que se guardó: SHA-256 guardado "},
    // pl: , obecny 
    // en: , now 
    {kBackupAlteredNow, ", ahora "},
    // pl: Nic nie wpisano do sterownika; wybierz inną kopię.
    // en: Nothing was written to the controller; choose another backup.
    {kBackupAlteredNothing, "No se escribió nada en la centralita; elija otra copia."},
    // pl: zmieniona
    // en: changed
    {kRestoreBackupAltered, "modificada"},
    // pl: Raport z montażu instalacji gazowej
    // en: Gas installation report
    {kReportTitle, "Informe de instalación del equipo de gas"},
    // pl: Zakład
    // en: Workshop
    {kReportWorkshop, "Taller"},
    // pl: Instalator
    // en: Installer
    {kReportInstaller, "Instalador"},
    // pl: Data raportu
    // en: Report date
    {kReportDate, "Fecha del informe"},
    // pl: Pojazd
    // en: Vehicle
    {kReportVehicle, "Vehículo"},
    // pl: Nr rejestracyjny
    // en: Registration plate
    {kReportPlate, "Matrícula"},
    // pl: Numer VIN
    // en: VIN number
    {kReportVin, "Número VIN"},
    // pl: Marka i model
    // en: Make and model
    {kReportMakeModel, "Marca y modelo"},
    // pl: Silnik [cm3]
    // en: Engine [cm3]
    {kReportEngine, "Motor [cm3]"},
    // pl: Rok produkcji
    // en: Year
    {kReportYear, "Año"},
    // pl: Przebieg [km]
    // en: Odometer [km]
    {kReportOdometer, "Kilometraje [km]"},
    // pl: Właściciel
    // en: Owner
    {kReportOwner, "Propietario"},
    // pl: Telefon
    // en: Phone
    {kReportPhone, "Teléfono"},
    // pl: Sterownik
    // en: Controller
    {kReportController, "Centralita"},
    // pl: Dane montażowe
    // en: Installation data
    {kReportInstallation, "Datos de instalación"},
    // pl: Data montażu instalacji
    // en: Installation date
    {kReportMountDate, "Fecha de instalación"},
    // pl: Montował
    // en: Installed by
    {kReportMountName, "Instalado por"},
    // pl: Dysze wtryskiwaczy gazowych [mm]
    // en: Gas injector nozzles [mm]
    {kReportInjectorSize, "Boquillas de los inyectores de gas [mm]"},
    // pl: Pojemność skokowa [cm3]
    // en: Engine capacity [cm3]
    {kReportEngineCapacity, "Cilindrada [cm3]"},
    // pl: Ustawienia główne
    // en: Main settings
    {kReportMainSettings, "Ajustes principales"},
    // pl: Poprawki i kalibracja
    // en: Corrections and calibration
    {kReportCorrections, "Correcciones y calibración"},
    // pl: Ostatnia kalibracja
    // en: Last calibration
    {kReportLastCalibration, "Última calibración"},
    // pl: brak danych
    // en: not known
    {kReportNotKnown, "sin datos"},
    // pl: Mapa wtrysku [%]
    // en: Injection map [%]
    {kReportMap, "Mapa de inyección [%]"},
    // pl: Obroty silnika [obr/min]
    // en: Engine speed [rpm]
    {kReportAxisRpm, "Régimen del motor [rpm]"},
    // pl: Czas wtrysku benzyny [ms]
    // en: Petrol injection time [ms]
    {kReportAxisPetrol, "Tiempo de inyección de gasolina [ms]"},
    // pl: Błędy przy ostatnim odczycie
    // en: Errors at the last read
    {kReportErrors, "Errores en la última lectura"},
    // pl: Nie odczytano
    // en: Not read
    {kReportErrorsNotRead, "No leídos"},
    // pl: Przerwana praca przy sterowniku
    // en: Interrupted work on the controller
    {kReportUnfinished, "Trabajo interrumpido en la centralita"},
    // pl: rozpoczęto i nie zakończono; odczytaj sterownik i powtórz tę pracę
    // en: started and not finished; read the controller and do this work again
    {kReportUnfinishedLine, "iniciado y no terminado; lea la centralita y repita este trabajo"},
    // pl: Następny przegląd instalacji
    // en: Next inspection of the installation
    {kReportNextInspection, "Próxima revisión de la instalación"},
    // pl: h jazdy na LPG
    // en: h of driving on LPG
    {kReportHoursOnGas, "h de conducción con LPG"},
    // pl: Podpis instalatora
    // en: Installer's signature
    {kReportSignature, "Firma del instalador"},
    // pl: Nie można zapisać raportu: 
    // en: The report cannot be written: 
    {kReportWriteFailed, "No se puede escribir el informe: "},
    // pl: Plik raportu nie został utworzony ani zmieniony; sprawdź katalog i wolne miejsce, a potem utwórz raport ponownie.
    // en: The report file was neither created nor changed; check the directory and the free space, then make the report again.
    {kReportFileUnchanged, "El archivo del informe no se ha creado ni modificado; compruebe la carpeta y el espacio libre y vuelva a crear el informe."},
    // pl: Raport zapisuje się do pliku .pdf lub .html: 
    // en: The report is written to a .pdf or .html file: 
    {kReportBadExtension, "El informe se escribe en un archivo .pdf o .html: "},
    // pl: Raport zapisanego pojazdu wymaga bazy danych warsztatu, której ta wersja programu nie ma; nic nie zostało zapisane. Bez QUERY raport powstaje dla podłączonego sterownika.
    // en: A report of a stored vehicle needs the workshop database, which this version of the program does not have; nothing was written. Without QUERY the report is made for the connected controller.
    {kReportNeedsDatabase, "El informe de un vehículo guardado necesita la base de datos del taller, que esta versión del programa no tiene; no se ha escrito nada. Sin QUERY el informe se crea para la centralita conectada."},
    {kEditMenu, "Edición"},
    {kUndo, "Deshacer"},
    {kRedo, "Rehacer"},
    {kUndoNeedsLink, "Deshacer y rehacer necesitan conexión con la centralita. No se ha cambiado nada; conecte e inténtelo de nuevo."},
    {kUndoMapFailed, "La centralita no aceptó los valores restaurados del mapa de inyección. La pantalla muestra lo que guarda la centralita; inténtelo de nuevo."},
    {kUndoCurveFailed, "La centralita no aceptó las correcciones restauradas según el tiempo de inyección. La pantalla muestra lo que guarda la centralita; inténtelo de nuevo."},
    // pl: T. LPG [°C]
    // en: LPG temp. [°C]
    {kGasTempDialCelsius, "Temp. LPG [°C]"},
    // pl: Praca na LPG
    // en: Running on LPG
    {kChartGasBand, "Funcionamiento con LPG"},
    // pl: Skala słupków:
    // en: Bar scale:
    {kBarScaleLabel, "Escala de barras:"},
    // pl: dopasowana
    // en: fitted
    {kBarScaleFitted, "ajustada"},
    // pl: Obroty [rpm]
    // en: Engine speed [rpm]
    {kMapSpeedAxis, "Régimen [rpm]"},
    // pl: Czas wtrysku benzyny [ms]
    // pl: mniej gazu
    // en: less gas
    {kMapLessGas, "menos gas"},
    // pl: więcej gazu
    // en: more gas
    {kMapMoreGas, "más gas"},
    // pl: Punkty w pasmach obciążenia (benzyna / LPG); zielone: dość do obliczenia
    // en: Points per load band (petrol / LPG); green: enough to compute
    {kMapCreateBandPoints, "Puntos por franja de carga (gasolina / LPG); verde: suficientes para calcular"},
    // pl: Kliknij, aby zobaczyć kody błędów sterownika
    // en: Click to see the controller's error codes
    {kOpenErrorCodesTip, "Haga clic para ver los códigos de error de la centralita"},
    // pl: Wygląd
    // en: Appearance
    {kThemeMenu, "Apariencia"},
    // pl: Jak pulpit
    // en: As the desktop
    {kThemeDesktop, "Como el escritorio"},
    // pl: Jasny
    // en: Light
    {kThemeLight, "Claro"},
    // pl: Ciemny
    // en: Dark
    {kThemeDark, "Oscuro"},
    // pl: Jednostka: 
    // en: Unit: 
    {kTipUnit, "Unidad: "},
    // pl: Zakres: 
    // en: Range: 
    {kTipRange, "Rango: "},
    // pl: , krok 
    // en: , step 
    {kTipStep, ", paso "},
    // pl: Do wyboru: 
    // en: Choices: 
    {kTipChoices, "Opciones: "},
    // pl: Zaznaczone: włączone, puste: wyłączone
    // en: Ticked: on, clear: off
    {kTipCheckBox, "Marcado: activado, vacío: desactivado"},
    // pl: obr/min
    // en: rpm
    {kUnitRpm, "rpm"},
    // pl: sek
    // en: s
    {kUnitSecond, "s"},
    // The workshop screen and the vehicle dialog
    // pl: Warsztat
    // en: Workshop
    {kWsScreen, "Taller"},
    // pl: Szukaj (nr rejestracyjny, VIN, numer seryjny, właściciel):
    // en: Search (plate, VIN, serial number, owner):
    {kWsSearchLabel, "Buscar (matrícula, VIN, número de serie, propietario):"},
    // pl: Ostatnia wizyta
    // en: Last visit
    {kWsColLastVisit, "Última visita"},
    // pl: Data wizyty
    // en: Visit date
    {kWsColDate, "Fecha de visita"},
    // pl: Program
    // en: Program
    {kWsColProgram, "Programa"},
    // pl: Wersja oprogramowania
    // en: Firmware version
    {kWsColFirmware, "Versión de firmware"},
    // pl: Zdarzenia
    // en: Events
    {kWsColEvents, "Eventos"},
    // pl: Godzina
    // en: Time
    {kWsColTime, "Hora"},
    // pl: Rodzaj
    // en: Kind
    {kWsColKind, "Tipo"},
    // pl: Wynik
    // en: Result
    {kWsColResult, "Resultado"},
    // pl: Szczegóły
    // en: Details
    {kWsColDetail, "Detalles"},
    // pl: nieudane
    // en: failed
    {kWsResultFailed, "fallido"},
    // pl: nieudane: 
    // en: failed: 
    {kWsFailedCount, "fallidos: "},
    // pl: nie dokończono
    // en: not finished
    {kWsResultUnfinished, "sin terminar"},
    // pl: nie dokończone: 
    // en: not finished: 
    {kWsUnfinishedCount, "sin terminar: "},
    // pl: odczyt
    // en: read
    {kWsKindRead, "lectura"},
    // pl: zapis
    // en: write
    {kWsKindWrite, "escritura"},
    // pl: kopia ustawień
    // en: settings backup
    {kWsKindBackup, "copia de la configuración"},
    // pl: kalibracja
    // en: calibration
    {kWsKindCalibration, "calibración"},
    // pl: mapa wtrysku
    // en: injection map
    {kWsKindMap, "mapa de inyección"},
    // pl: korekty
    // en: corrections
    {kWsKindCorrections, "correcciones"},
    // pl: kody błędów
    // en: error codes
    {kWsKindErrors, "códigos de error"},
    // pl: kasowanie błędów
    // en: errors cleared
    {kWsKindErrorsCleared, "borrado de errores"},
    // pl: aktualizacja oprogramowania
    // en: firmware update
    {kWsKindFirmware, "actualización de firmware"},
    // pl: ustawienia fabryczne
    // en: factory settings
    {kWsKindFactoryReset, "configuración de fábrica"},
    // pl: przegląd
    // en: inspection
    {kWsKindInspection, "revisión"},
    // pl: dane montażowe
    // en: installation data
    {kWsKindInstallation, "datos de instalación"},
    // pl: trwa
    // en: in progress
    {kWsVisitGoingOn, "en curso"},
    // pl: Nic nie znaleziono.
    // en: Nothing found.
    {kWsNothingFound, "No se encontró nada."},
    // pl: Baza warsztatu jest jeszcze pusta: powstaje przy pierwszym połączeniu ze sterownikiem. Plik: 
    // en: The workshop database is still empty: it is created at the first connection to a controller. File: 
    {kWsNoDatabase, "La base de datos del taller aún está vacía: se crea en la primera conexión con una centralita. Archivo: "},
    // pl: Nie można odczytać bazy warsztatu; praca ze sterownikiem trwa bez niej: 
    // en: The workshop database cannot be read; work with the controller goes on without it: 
    {kWsCannotOpen, "No se puede leer la base de datos del taller; el trabajo con la centralita continúa sin ella: "},
    // pl: Program nie prowadzi bazy warsztatu (tryb demonstracyjny lub brak pliku bazy).
    // en: The program keeps no workshop database (demonstration mode or no database file).
    {kWsNoRecord, "El programa no lleva base de datos del taller (modo demostración o sin archivo de base de datos)."},
    // pl: Przywróć kopię z tej wizyty
    // en: Restore this visit's backup
    {kWsRestoreButton, "Restaurar la copia de esta visita"},
    // pl: Raport...
    // en: Report...
    {kWsReportButton, "Informe..."},
    // pl: Pojazd...
    // en: Vehicle...
    {kWsVehicleButton, "Vehículo..."},
    // pl: Zapomnij właściciela
    // en: Forget the owner
    {kWsForgetButton, "Olvidar al propietario"},
    // pl: Przy tej wizycie nie zachowano kopii ustawień; wybierz wizytę z zapisem (w kolumnie zdarzeń: kopia ustawień).
    // en: No settings backup was kept with this visit; choose a visit with a write (events column: settings backup).
    {kWsNoBackup, "En esta visita no se guardó copia de la configuración; elija una visita con escritura (columna de eventos: copia de la configuración)."},
    // pl: Uwaga: kopia pochodzi z innego sterownika, o numerze seryjnym 
    // en: Note: the backup comes from another controller, serial number 
    {kWsOtherController, "Atención: la copia procede de otra centralita, número de serie "},
    // pl: Wpisywanie kopii ustawień z bazy warsztatu...
    // en: Writing the backup from the workshop database...
    {kWsRestoreWait, "Escribiendo la copia desde la base de datos del taller..."},
    // pl: Sterownik ma teraz ustawienia z kopii.
    // en: The controller now holds the backup's settings.
    {kWsRestoreHolds, "La centralita tiene ahora la configuración de la copia."},
    // pl: Sterownik przechowuje inne wartości niż kopia w ustawieniach: 
    // en: The controller holds values other than the backup's in these settings: 
    {kWsRestoreDiffers, "La centralita tiene valores distintos de la copia en estos ajustes: "},
    // pl: Nie udało się odczytać ustawień ze sterownika po zapisie; sprawdź połączenie i odczytaj je ponownie: 
    // en: The settings could not be read from the controller after the write; check the connection and read them again: 
    {kWsRestoreNotRead, "No se pudo leer la configuración de la centralita tras la escritura; compruebe la conexión y léala de nuevo: "},
    // pl: Nie można przygotować kopii do zapisu (plik tymczasowy); nic nie zapisano: 
    // en: The backup cannot be prepared for writing (temporary file); nothing was written: 
    {kWsTempFileFailed, "No se puede preparar la copia para escribirla (archivo temporal); no se escribió nada: "},
    // pl: Zapomnieć nazwisko i telefon właściciela pojazdu? Wizyty pozostaną zapisane przy numerze seryjnym sterownika: 
    // en: Forget the name and phone of the vehicle's owner? The visits stay recorded under the controller's serial number: 
    {kWsForgetQuestion, "¿Olvidar el nombre y el teléfono del propietario del vehículo? Las visitas siguen registradas con el número de serie de la centralita: "},
    // pl: Tego sterownika nie ma jeszcze w bazie warsztatu; połącz się z nim, a zostanie zapisany: 
    // en: This controller is not in the workshop database yet; connect to it and it will be recorded: 
    {kWsControllerNotRecorded, "Esta centralita aún no está en la base de datos del taller; conéctese a ella y quedará registrada: "},
    // pl: Nr rejestracyjny:
    // en: Plate:
    {kWsPlateLabel, "Matrícula:"},
    // pl: VIN:
    // en: VIN:
    {kWsVinLabel, "VIN:"},
    // pl: Marka:
    // en: Make:
    {kWsMakeLabel, "Marca:"},
    // pl: Model:
    // en: Model:
    {kWsModelLabel, "Modelo:"},
    // pl: Pojemność silnika (cm3):
    // en: Engine capacity (cm3):
    {kWsEngineLabel, "Cilindrada (cm3):"},
    // pl: Rok produkcji:
    // en: Year of manufacture:
    {kWsYearLabel, "Año de fabricación:"},
    // pl: Przebieg (km):
    // en: Odometer (km):
    {kWsOdometerLabel, "Kilometraje (km):"},
    // pl: Właściciel:
    // en: Owner:
    {kWsOwnerLabel, "Propietario:"},
    // pl: Telefon:
    // en: Phone:
    {kWsPhoneLabel, "Teléfono:"},
    // pl: VIN to 17 znaków: cyfry i litery A-Z bez I, O i Q. Popraw: 
    // en: A VIN is 17 characters: digits and letters A-Z without I, O and Q. Correct: 
    {kWsBadVin, "El VIN tiene 17 caracteres: dígitos y letras A-Z sin I, O ni Q. Corrija: "},
    // pl: Wpisz liczbę całkowitą w zakresie 
    // en: Enter a whole number in the range 
    {kWsBadNumber, "Introduzca un número entero en el intervalo "},
    // pl: Pojazd: 
    // en: Vehicle: 
    {kWsVehicleOf, "Vehículo: "},
    // pl: nie przypisano
    // en: not assigned
    {kWsNoVehicle, "sin asignar"},
    // pl: Drukuj...
    // en: Print...
    {kWsPrintButton, "Imprimir..."},
    // pl: Zapisz raport (PDF/HTML)...
    // en: Save the report (PDF/HTML)...
    {kWsSaveReportButton, "Guardar el informe (PDF/HTML)..."},
    // pl: Raport PDF (*.pdf)|*.pdf|Raport HTML (*.html)|*.html|
    // en: PDF report (*.pdf)|*.pdf|HTML report (*.html)|*.html|
    {kWsReportFilter, "Informe PDF (*.pdf)|*.pdf|Informe HTML (*.html)|*.html|"},
    // pl: Przy tej wizycie nie odczytano wszystkich ustawień sterownika, więc nie ma z czego zrobić raportu; wybierz inną wizytę: 
    // en: Not all of the controller's settings were read in this visit, so there is nothing to make a report from; choose another visit: 
    {kWsNoSnapshot, "En esta visita no se leyó toda la configuración de la centralita, así que no hay de qué hacer un informe; elija otra visita: "},
    // pl: Zapisano raport: 
    // en: Report saved: 
    {kWsReportSaved, "Informe guardado: "},
    // Honest progress: auto-calibration stages and summary, installation data, password, service buttons
    // pl: Przygotowanie
    // en: Preparation
    {kCalibStagePrepare, "Preparación"},
    // pl: Ciśnienie odniesienia, praca na benzynie
    // en: Pressure reference, running on petrol
    {kCalibStagePressurePetrol, "Presión de referencia, funcionando con gasolina"},
    // pl: Ciśnienie na LPG
    // en: Pressure on LPG
    {kCalibStagePressureGas, "Presión con LPG"},
    // pl: Benzyna, przebieg %1 z %2
    // en: Petrol, pass %1 of %2
    {kCalibStagePassPetrol, "Gasolina, pasada %1 de %2"},
    // pl: LPG, przebieg %1 z %2
    // en: LPG, pass %1 of %2
    {kCalibStagePassGas, "LPG, pasada %1 de %2"},
    // pl: Wynik
    // pl: ustawienia sterownika
    // en: controller settings
    {kCalibStepSettings, "ajustes de la centralita"},
    // pl: przełączanie paliwa
    // en: switching fuel
    {kCalibStepSwitch, "conmutación de combustible"},
    // pl: stabilizacja obrotów
    // en: engine settling
    {kCalibStepSettle, "estabilización del régimen"},
    // pl: pomiar
    // en: measuring
    {kCalibStepMeasure, "medición"},
    // pl: pozostało ok. %1
    // en: about %1 left
    {kCalibTimeLeft, "quedan unos %1"},
    // pl: Autokalibracja nie została dokończona.
    // en: Auto-calibration did not complete.
    {kCalibNotFinished, "La autocalibración no se completó."},
    // pl: Poprawka zapisana do wszystkich cylindrów: %1 ms
    // en: Correction written to all cylinders: %1 ms
    {kCalibSummaryWritten, "Corrección escrita en todos los cilindros: %1 ms"},
    // pl: Sterownik ma poprawkę z pierwszego przebiegu: %1 ms
    // en: The controller holds the first pass's correction: %1 ms
    {kCalibSummaryFirstPassKept, "La centralita conserva la corrección de la primera pasada: %1 ms"},
    // pl: Poprawka w sterowniku: %1 ms
    // en: Correction in the controller: %1 ms
    {kCalibSummaryUnchanged, "Corrección en la centralita: %1 ms"},
    // pl: Ciśnienie odniesienia: %1 kPa, ciśnienie przełączenia: %2 kPa
    // en: Pressure reference: %1 kPa, switch-over pressure: %2 kPa
    {kCalibSummaryPressure, "Presión de referencia: %1 kPa, presión de conmutación: %2 kPa"},
    // pl: Czas wtrysku benzyny: na benzynie / na LPG / różnica
    // en: Petrol injection time: on petrol / on LPG / difference
    {kCalibSummaryTimes, "Tiempo de inyección de gasolina: con gasolina / con LPG / diferencia"},
    // pl: Przebieg %1: %2 / %3 / %4 ms
    // en: Pass %1: %2 / %3 / %4 ms
    {kCalibSummaryPass, "Pasada %1: %2 / %3 / %4 ms"},
    // pl:  (odrzucona jako odstająca)
    // en:  (dropped as an outlier)
    {kCalibSummaryDropped, " (descartada por atípica)"},
    // pl: Skasować dane montażowe zapisane w sterowniku (zakład montujący, data montażu, rozmiar wtryskiwaczy, pojemność silnika)? Tego nie można cofnąć.
    // en: Clear the installation data stored in the controller (installer, installation date, injector size, engine capacity)? This cannot be undone.
    {kMountDataClearQuestion, "¿Borrar los datos de instalación guardados en la centralita (taller instalador, fecha de instalación, tamaño de los inyectores, cilindrada)? No se puede deshacer."},
    // pl: Dane montażowe zostały skasowane w sterowniku.
    // en: The installation data has been cleared in the controller.
    {kMountDataCleared, "Los datos de instalación se han borrado de la centralita."},
    // pl: Wielkość liter ma znaczenie. Wpisz hasło ponownie albo zamknij okno.
    // en: Upper and lower case matter. Type the password again or close the window.
    {kWrongPasswordTryAgain, "Las mayúsculas y minúsculas cuentan. Escriba la contraseña de nuevo o cierre la ventana."},
    // pl: Silnik pracuje teraz na benzynie.
    // en: The engine is running on petrol now.
    {kServiceOnPetrolNow, "El motor funciona ahora con gasolina."},
    // pl: Sterownik nie podaje teraz pracy na LPG (silnik stoi albo brak danych na żywo).
    // en: The controller does not report running on LPG now (the engine is stopped or there are no live values).
    {kServiceFuelUnknown, "La centralita no indica ahora funcionamiento con LPG (el motor está parado o no hay datos en vivo)."},
    // pl: Nic nie zostało wysłane do sterownika.
    // en: Nothing was sent to the controller.
    {kServiceNothingSent, "No se ha enviado nada a la centralita."},
    // Outside texts shown safely, honest outputs after a cut line, the password entry
    // pl: Dane pojazdu nie mogą zawierać znaków sterujących (tabulator, koniec wiersza, ESC, DEL); nic nie zostało zapisane: 
    // en: Vehicle details must not contain control characters (tab, line end, ESC, DEL); nothing was saved: 
    {kVehicleControlBytes, "Los datos del vehículo no pueden contener caracteres de control (tabulador, fin de línea, ESC, DEL); no se ha guardado nada: "},
    // pl: Sterownik nie potwierdził zmiany obszaru mapy: nie wiadomo, czy ją otrzymał.
    // en: The controller did not confirm the change of the map region: it is not known whether it received it.
    {kMapCutRegionUnconfirmed, "La centralita no confirmó el cambio de la zona del mapa: no se sabe si lo recibió."},
    // pl: Sterownik przyjął zmianę obszaru mapy, ale nie potwierdził jej zatwierdzenia: nie wiadomo, czy działa już zmieniona mapa.
    // en: The controller took the change of the map region but did not confirm committing it: it is not known whether the changed map is in effect.
    {kMapCutCommitUnconfirmed, "La centralita aceptó el cambio de la zona del mapa, pero no confirmó su aplicación: no se sabe si el mapa cambiado ya está en vigor."},
    // pl: Gdy sterownik znów odpowiada, sprawdź mapę poleceniem q385ctl map show. Nie powtarzaj od razu add ani sub: jeśli sterownik przyjął zmianę, zostałaby dodana dwa razy; set, clear i cell można bezpiecznie powtórzyć.
    // en: When the controller answers again, check the map with q385ctl map show. Do not repeat add or sub straight away: if the controller took the change, it would be added twice; set, clear and cell can safely be repeated.
    {kMapCutWayOut, "Cuando la centralita vuelva a responder, compruebe el mapa con q385ctl map show. No repita enseguida add ni sub: si la centralita aceptó el cambio, se sumaría dos veces; set, clear y cell se pueden repetir sin riesgo."},
    // pl: Krzywa korekt została wysłana do sterownika, ale nie udało się jej odczytać z powrotem; sprawdź połączenie i wyświetl ją ponownie (q385ctl corrections show).
    // en: The correction curve was sent to the controller, but it could not be read back; check the connection and show it again (q385ctl corrections show).
    {kCorrectionsNotReadBack, "La curva de correcciones se envió a la centralita, pero no se pudo volver a leer; compruebe la conexión y muéstrela de nuevo (q385ctl corrections show)."},
    // pl: Wpisane hasło jest dłuższe niż 64 znaki, więc nie może być prawidłowe; nie zostało sprawdzone.
    // en: The password typed is longer than 64 characters, so it cannot be right; it was not checked.
    {kPasswordEntryTooLong, "La contraseña escrita tiene más de 64 caracteres, así que no puede ser correcta; no se ha comprobado."},
    // pl: Po pięciu błędnych hasłach z rzędu każda następna próba czeka dłużej: sprawdzenie za %1 s.
    // en: After five wrong passwords in a row each further try waits longer: the check in %1 s.
    {kPasswordCheckDelayed, "Tras cinco contraseñas incorrectas seguidas cada intento siguiente espera más: comprobación en %1 s."},
    // pl: Plik nie zawiera %1: pozostawiono wartości, które ma sterownik.
    // en: The file holds no %1: kept what the controller has.
    {kSettingsFileKeptController, "El archivo no contiene %1: se ha mantenido lo que tiene la centralita."},
    // pl: błąd pamięci sterownika (EEPROM): %1
    // en: controller memory fault (EEPROM): %1
    {kControllerMemoryFault, "fallo de memoria de la centralita (EEPROM): %1"},
    // pl: AUTO
    // en: AUTO
    {kFuelAuto, "AUTO"},
    // pl: AUTO, teraz %1
    // en: AUTO, now %1
    {kFuelAutoInUse, "AUTO, ahora %1"},
    // pl: Oprogramowanie sterownika w wersji %1 nie ma danych montażowych (mają je wersje od 2.0).
    // en: Firmware %1 of the controller has no installation data (firmware 2.0 and later keep them).
    {kFirmwareHasNoMountData, "El firmware %1 de la centralita no tiene datos de instalación (los guarda el firmware 2.0 y posteriores)."},
    // pl: Nie udało się odczytać czasów pracy ze sterownika: plik ma czasy odczytane wcześniej (0, gdy nie odczytano żadnych). Zapisz ustawienia ponownie, aby je mieć.
    // en: The working times could not be read from the controller: the file holds those read before (0 when none were read). Save the settings again to have them.
    {kWorkTimesNotReadForFile, "No se pudieron leer los tiempos de funcionamiento de la centralita: el archivo contiene los leídos antes (0 si no se leyó ninguno). Guarde de nuevo los ajustes para tenerlos."},
};

constexpr SControlText kControls[] = {
    // CMainMenuTexts
    // pl: Plik
    // en: File
    {T::MainMenu, MainMenuId::kFileMenu, "Archivo"},
    // pl: Język
    // en: Language
    {T::MainMenu, MainMenuId::kLanguageMenu, "Idioma"},
    // pl: Dokumentacja
    // en: Documentation
    {T::MainMenu, MainMenuId::kDocumentationMenu, "Documentación"},
    // pl: O programie
    // en: About
    {T::MainMenu, MainMenuId::kAboutMenu, "Acerca de"},
    // pl: Wczytaj ustawienia z pliku...
    // en: Load settings from file...
    {T::MainMenu, MainMenuId::kLoadSettings, "Cargar ajustes desde archivo..."},
    // pl: Zapisz ustawienia do pliku...
    // en: Save settings to file...
    {T::MainMenu, MainMenuId::kSaveSettings, "Guardar ajustes en archivo..."},
    // pl: Wyjście
    // en: Exit
    {T::MainMenu, MainMenuId::kExit, "Salir"},
    // pl: Polski
    // en: Polish
    {T::MainMenu, MainMenuId::kPolish, "Polaco"},
    // pl: Rosyjski
    // en: Russian
    {T::MainMenu, MainMenuId::kRussian, "Ruso"},
    // pl: Angielski
    // en: English
    {T::MainMenu, MainMenuId::kEnglish, "Inglés"},
    // pl: Niemiecki
    // en: German
    {T::MainMenu, MainMenuId::kGerman, "Alemán"},
    // pl: Włoski
    // en: Italian
    {T::MainMenu, MainMenuId::kItalian, "Italiano"},
    // pl: Tajski
    // en: Thai
    {T::MainMenu, MainMenuId::kThai, "Tailandés"},
    // pl: Turecki
    // en: Turkish
    {T::MainMenu, MainMenuId::kTurkish, "Turco"},
    // pl: Hiszpański
    // en: Spanish
    {T::MainMenu, MainMenuId::kSpanish, "Español"},
    // pl: Portugalski
    // en: Portuguese
    {T::MainMenu, MainMenuId::kPortuguese, "Portugués"},
    // pl: Chiński
    // en: Chinese
    {T::MainMenu, MainMenuId::kChinese, "Chino"},
    // pl: Dokumentacja...
    // en: Documentation...
    {T::MainMenu, MainMenuId::kDocumentation, "Documentación..."},
    // pl: O programie...
    // en: About...
    {T::MainMenu, MainMenuId::kAbout, "Acerca de..."},
    // pl: Ustawienia
    // en: Settings
    {T::MainMenu, MainMenuId::kToolSettings, "Ajustes"},
    // pl: Wyświetlacz
    // en: Display
    {T::MainMenu, MainMenuId::kToolDisplay, "Pantalla"},
    // pl: Autokalibracja
    // en: Auto-calibration
    {T::MainMenu, MainMenuId::kToolAutoSetup, "Autocalibración"},
    // pl: Tworzenie mapy
    // en: Map creation
    {T::MainMenu, MainMenuId::kToolMapCreate, "Crear mapa"},
    // pl: Poprawki
    // en: Corrections
    {T::MainMenu, MainMenuId::kToolCorrections, "Correcciones"},
    // pl: Korekta mapy
    // en: Map correction
    {T::MainMenu, MainMenuId::kToolMapCorrection, "Corregir mapa"},
    // pl: Czujnik poziomu
    // en: Level sender
    {T::MainMenu, MainMenuId::kToolFuelSensor, "Sensor de nivel"},
    // pl: Kody błędów
    // en: Error codes
    {T::MainMenu, MainMenuId::kToolErrorCodes, "Códigos de error"},
    // pl: Serwis
    // en: Service tools
    {T::MainMenu, MainMenuId::kToolService, "Servicio"},
    // pl: Informacje
    // en: Information
    {T::MainMenu, MainMenuId::kToolDeviceInfo, "Información"},
    // pl: Ustawienia fabryczne
    // en: Factory settings
    {T::MainMenu, MainMenuId::kToolFactorySettings, "Ajustes de fábrica"},

    // CLPGBarTexts
    // pl: Błąd komunikacji
    // en: Communication error
    {T::LPGBar, LPGBarId::kLinkStatus, "Sin comunicación"},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kFuelState, "GASOLINA"},
    // pl: BŁĄD
    // en: FAULT
    {T::LPGBar, LPGBarId::kDeviceFault, "ERROR"},
    // pl: Czas benz.
    // en: Petrol time
    {T::LPGBar, LPGBarId::kPetrolTimeCaption, "Ti gasolina"},
    // pl: Czas LPG
    // en: LPG time
    {T::LPGBar, LPGBarId::kLpgTimeCaption, "Ti LPG"},
    // pl: RPM
    // en: RPM
    {T::LPGBar, LPGBarId::kRpmCaption, "RPM"},
    // pl: Ciśnienie
    // en: Pressure
    {T::LPGBar, LPGBarId::kPressureCaption, "Presión"},
    // pl: T. gazu
    // en: Gas temp.
    {T::LPGBar, LPGBarId::kGasTempCaption, "T. gas"},
    // pl: T. reduktora
    // en: Reducer temp.
    {T::LPGBar, LPGBarId::kReducerTempCaption, "T. reductor"},
    // pl: Napięcie
    // en: Voltage
    {T::LPGBar, LPGBarId::kVoltageCaption, "Voltaje"},
    // pl: Podciśnienie
    // en: Vacuum
    {T::LPGBar, LPGBarId::kVacuumCaption, "Vacío"},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kPetrolButton, "GASOLINA"},
    // pl: AUTOMAT
    // en: AUTO
    {T::LPGBar, LPGBarId::kAutoButton, "AUTO"},
    // pl: LPG
    // en: LPG
    {T::LPGBar, LPGBarId::kLpgButton, "LPG"},

    // CSettingsTexts
    // pl: Typ paliwa
    // en: Fuel type
    {T::Settings, SettingsId::kFuelType, "Combustible"},
    // pl: Obroty przełączania
    // en: Changeover RPM
    {T::Settings, SettingsId::kSwitchRpm, "RPM de conmutación"},
    // pl: Sygnał obrotów
    // en: RPM signal
    {T::Settings, SettingsId::kRpmSignal, "Señal de RPM"},
    // pl: Temperatura przełączania [°C]
    // en: Changeover temperature [°C]
    {T::Settings, SettingsId::kSwitchTemperature, "Temperatura de conmutación [°C]"},
    // pl: Opóżnienie przełączania [sek]
    // en: Changeover delay [s]
    {T::Settings, SettingsId::kSwitchDelay, "Retardo de conmutación [s]"},
    // pl: Sekwencyjne przełączanie cylindrów [sek]
    // en: Sequential cylinder changeover [s]
    {T::Settings, SettingsId::kSequentialSwitch, "Conmutación secuencial de cilindros [s]"},
    // pl: Ciśnienie przełączania na benzynę [kPa]
    // en: Pressure for changeover to petrol [kPa]
    {T::Settings, SettingsId::kPetrolSwitchPressure, "Presión de conmutación a gasolina [kPa]"},
    // pl: Wtryskiwacze LPG
    // en: LPG injectors
    {T::Settings, SettingsId::kLpgInjectors, "Inyectores LPG"},
    // pl: Rozgrzewanie wtryskiwaczy LPG
    // en: LPG injector warm-up
    {T::Settings, SettingsId::kInjectorWarming, "Calentamiento inyectores LPG"},
    // pl: Czas rozgrzewania wtryskiwaczy [sek]
    // en: Injector warm-up time [s]
    {T::Settings, SettingsId::kWarmingTime, "Tiempo calentamiento inyectores [s]"},
    // pl: Typ czujnika ciśnienia
    // en: Pressure sensor type
    {T::Settings, SettingsId::kPressureSensorType, "Sensor de presión"},
    // pl: Cz. temp. reduktora
    // en: Reducer temp. sensor
    {T::Settings, SettingsId::kReducerTempSensor, "Sensor temp. reductor"},
    // pl: Cz. temp. gazu
    // en: Gas temp. sensor
    {T::Settings, SettingsId::kGasTempSensor, "Sensor temp. gas"},
    // pl: Sygnalizacja buzera
    // en: Buzzer signalling
    {T::Settings, SettingsId::kBuzzer, "Señal del zumbador"},
    // pl: Typ sondy Lambda
    // en: Lambda sensor type
    {T::Settings, SettingsId::kLambdaType, "Tipo de sonda lambda"},
    // pl: Ciśnienie reduktora [kPa]
    // en: Reducer pressure [kPa]
    {T::Settings, SettingsId::kReducerPressure, "Presión del reductor [kPa]"},
    // pl: Uśrednianie ciśnienia [sek]
    // en: Pressure averaging [s]
    {T::Settings, SettingsId::kPressureAveraging, "Promedio de presión [s]"},
    // pl: Minimalny czas wtrysku LPG [ms]
    // en: Minimum LPG injection time [ms]
    {T::Settings, SettingsId::kMinLpgTime, "Tiempo mín. inyección LPG [ms]"},
    // pl: Ignorowanie impulsów benzynowych poniżej  [ms]
    // en: Ignore petrol pulses shorter than [ms]
    {T::Settings, SettingsId::kIgnorePetrolPulses, "Ignorar pulsos de gasolina inferiores a [ms]"},
    // pl: Typ sterowania wtrysku benzynowego
    // en: Petrol injection mode
    {T::Settings, SettingsId::kPetrolInjectionMode, "Tipo de inyección de gasolina"},
    // pl: Wtryskiwacze benzynowe załączane sygnałem +12 V
    // en: Petrol injectors switched by +12 V
    {T::Settings, SettingsId::kPetrolInjectors12V, "Inyectores de gasolina activados por +12 V"},
    // pl: Obsługa wtrysku ciągłego benzyny
    // en: Continuous petrol injection
    {T::Settings, SettingsId::kContinuousInjection, "Inyección continua de gasolina"},
    // pl: Maks. obroty
    // en: Max. RPM
    {T::Settings, SettingsId::kMaxRpm, "RPM máx."},
    // pl: Min. obroty gazu
    // en: Min. RPM on gas
    {T::Settings, SettingsId::kMinGasRpm, "RPM mín. en gas"},
    // pl: Obsługa cut-off na benzynie
    // en: Cut-off handling on petrol
    {T::Settings, SettingsId::kPetrolCutOff, "Cut-off en gasolina"},
    // pl: Ciśnienie przy cut-off [kPa]
    // en: Cut-off pressure [kPa]
    {T::Settings, SettingsId::kCutOffPressure, "Presión en cut-off [kPa]"},
    // pl: Powrót na gaz [sek]
    // en: Return to gas [s]
    {T::Settings, SettingsId::kReturnToGas, "Retorno a gas [s]"},
    // pl: Ustawienia zaawansowane
    // en: Advanced settings
    {T::Settings, SettingsId::kAdvanced, "Ajustes avanzados"},

    // CAutoSetupTexts
    // pl: Start
    // en: Start
    {T::AutoSetup, AutoSetupId::kStart, "Iniciar"},
    // pl: Stop
    // en: Stop
    {T::AutoSetup, AutoSetupId::kStop, "Parar"},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::AutoSetup, AutoSetupId::kCorrectionLabel, "Corrección (ms)"},

    // CMapCreateTexts
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {T::MapCreate, MapCreateId::kVacuumLabel, "Vacío [kPa]"},
    // pl: Jazda
    // en: Drive
    {T::MapCreate, MapCreateId::kDrive, "Conducir"},
    // pl: Stop
    // en: Stop
    {T::MapCreate, MapCreateId::kStop, "Parar"},
    // pl: Policz korekty
    // en: Calculate corrections
    {T::MapCreate, MapCreateId::kComputeCorrections, "Calcular correcciones"},

    // CMapTexts
    // pl: Czas benz.
    // en: Petrol time
    {T::Map, MapId::kPetrolTimeCaption, "Ti gasolina"},
    // pl: Benzyna
    // en: Petrol
    {T::Map, MapId::kSwitchFuel, "Gasolina"},
    // pl: Poprawki
    // en: Corrections
    {T::Map, MapId::kCorrectionsMenu, "Correcciones"},
    // pl: Dodaj...
    // en: Add...
    {T::Map, MapId::kAdd, "Sumar..."},
    // pl: Odejmij...
    // en: Subtract...
    {T::Map, MapId::kSubtract, "Restar..."},
    // pl: Wstaw..
    // en: Set..
    {T::Map, MapId::kSet, "Fijar.."},
    // pl: Kasuj
    // en: Clear
    {T::Map, MapId::kClear, "Borrar"},

    // CErrCodesTexts
    // pl: Wczytaj
    // en: Read
    {T::ErrCodes, ErrCodesId::kRead, "Leer"},
    // pl: Kasuj
    // en: Clear
    {T::ErrCodes, ErrCodesId::kClear, "Borrar"},

    // CFuelSensorTexts
    // pl: Wskazanie
    // en: Reading
    {T::FuelSensor, FuelSensorId::kReadingLabel, "Lectura"},
    // pl: Typ czujnika
    // en: Sender type
    {T::FuelSensor, FuelSensorId::kSensorTypeLabel, "Tipo de sensor"},
    // pl: Kalibracja
    // en: Calibration
    {T::FuelSensor, FuelSensorId::kCalibrationGroup, "Calibración"},
    // pl: Wpisz
    // en: Write
    {T::FuelSensor, FuelSensorId::kWrite, "Grabar"},

    // CDevInfoTexts
    // pl: Przegląd
    // en: Service
    {T::DevInfo, DevInfoId::kInspectionGroup, "Revisión"},
    // pl: Czas jazdy pozostały do przeglądu
    // en: Driving time left until the service
    {T::DevInfo, DevInfoId::kRemainingLabel, "Tiempo de conducción hasta la revisión"},
    // pl: Ustaw
    // en: Set
    {T::DevInfo, DevInfoId::kSetInspection, "Fijar"},
    // pl: Kasuj dane montażowe
    // en: Clear installation data
    {T::DevInfo, DevInfoId::kClearMountData, "Borrar datos de instalación"},
    // pl: Zmień dane montażowe
    // en: Change installation data
    {T::DevInfo, DevInfoId::kChangeMountData, "Cambiar datos de instalación"},
    // pl: Aktualizacja sterownika...
    // en: Controller update...
    {T::DevInfo, DevInfoId::kUpdateFirmware, "Actualizar centralita..."},

    // CServiceToolsTexts
    // pl: Przełączanie wybranego wtryskiwacza na zasilanie benzyną
    // en: Switching the selected injector to petrol
    {T::ServiceTools, ServiceToolsId::kInjectorGroup, "Conmutar el inyector seleccionado a gasolina"},

    // CServiceSetTexts
    // pl: Następny przegląd
    // en: Next service
    {T::ServiceSet, ServiceSetId::kCaption, "Próxima revisión"},
    // pl: OK
    // en: OK
    {T::ServiceSet, ServiceSetId::kOk, "Aceptar"},
    // pl: Anuluj
    // en: Cancel
    {T::ServiceSet, ServiceSetId::kCancel, "Cancelar"},
    // pl: Przegląd za:
    // en: Service in:
    {T::ServiceSet, ServiceSetId::kInspectionIn, "Revisión en:"},
    // pl: Uwaga: obliczony czas zakłada średnią prędkość 50 km/h
    // en: Note: the calculated time assumes an average speed of 50 km/h
    {T::ServiceSet, ServiceSetId::kNote, "Nota: el tiempo calculado supone una velocidad media de 50 km/h"},

    // CNoConnectionDlgTexts
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {T::NoConnectionDlg, NoConnectionDlgId::kCaption, "SIN CONEXIÓN"},
    // pl: OK
    // en: OK
    {T::NoConnectionDlg, NoConnectionDlgId::kOk, "Aceptar"},
    // pl: Nie można nawiązać połączenia z urządzeniem.
    // en: Cannot connect to the controller.
    {T::NoConnectionDlg, NoConnectionDlgId::kText, "No se puede conectar con la centralita."},

    // CMountDataDlgTexts
    // pl: Dane montażu
    // en: Installation data
    {T::MountDataDlg, MountDataDlgId::kCaption, "Datos de instalación"},
    // pl: OK
    // en: OK
    {T::MountDataDlg, MountDataDlgId::kOk, "Aceptar"},
    // pl: Anuluj
    // en: Cancel
    {T::MountDataDlg, MountDataDlgId::kCancel, "Cancelar"},
    // pl: Data montażu
    // en: Installation date
    {T::MountDataDlg, MountDataDlgId::kMountDate, "Fecha de instalación"},
    // pl: Nazwa zakładu montującego (max. 8 znaków)
    // en: Installer's name (max. 8 characters)
    {T::MountDataDlg, MountDataDlgId::kServiceName, "Nombre del taller (máx. 8 caracteres)"},
    // pl: Rozmiar wtryskiwaczy LPG [mm]
    // en: LPG injector nozzle size [mm]
    {T::MountDataDlg, MountDataDlgId::kInjectorSize, "Boquilla inyectores LPG [mm]"},
    // pl: Pojemność silnika [cm3]
    // en: Engine capacity [cm3]
    {T::MountDataDlg, MountDataDlgId::kEngineCapacity, "Cilindrada [cm3]"},

    // CPasswdDlgTexts
    // pl: ORBINA Q385  -  Podaj hasło
    // en: ORBINA Q385  -  Enter password
    {T::PasswdDlg, PasswdDlgId::kCaption, "ORBINA Q385  -  Introduzca la contraseña"},
    // pl: OK
    // en: OK
    {T::PasswdDlg, PasswdDlgId::kOk, "Aceptar"},
    // pl: Anuluj
    // en: Cancel
    {T::PasswdDlg, PasswdDlgId::kCancel, "Cancelar"},
    // pl: Podaj hasło:
    // en: Enter password:
    {T::PasswdDlg, PasswdDlgId::kPrompt, "Contraseña:"},

    // CMapAddDlgTexts
    // pl: Dodaj...
    // en: Add...
    {T::MapAddDlg, MapAddDlgId::kCaption, "Sumar..."},
    // pl: OK
    // en: OK
    {T::MapAddDlg, MapAddDlgId::kOk, "Aceptar"},
    // pl: Anuluj
    // en: Cancel
    {T::MapAddDlg, MapAddDlgId::kCancel, "Cancelar"},
    // pl: Dodaj:
    // en: Add:
    {T::MapAddDlg, MapAddDlgId::kLabel, "Sumar:"},

    // CMapSubbDlgTexts
    // pl: Odejmij...
    // en: Subtract...
    {T::MapSubbDlg, MapSubbDlgId::kCaption, "Restar..."},
    // pl: OK
    // en: OK
    {T::MapSubbDlg, MapSubbDlgId::kOk, "Aceptar"},
    // pl: Anuluj
    // en: Cancel
    {T::MapSubbDlg, MapSubbDlgId::kCancel, "Cancelar"},
    // pl: Odejmij:
    // en: Subtract:
    {T::MapSubbDlg, MapSubbDlgId::kLabel, "Restar:"},

    // CMapSetDlgTexts
    // pl: Wstaw...
    // en: Set...
    {T::MapSetDlg, MapSetDlgId::kCaption, "Fijar..."},
    // pl: OK
    // en: OK
    {T::MapSetDlg, MapSetDlgId::kOk, "Aceptar"},
    // pl: Anuluj
    // en: Cancel
    {T::MapSetDlg, MapSetDlgId::kCancel, "Cancelar"},
    // pl: Wstaw:
    // en: Set:
    {T::MapSetDlg, MapSetDlgId::kLabel, "Fijar:"},

    // CMainCorrDlgTexts
    // pl: Poprawka główna
    // en: Main correction
    {T::MainCorrDlg, MainCorrDlgId::kCaption, "Corrección principal"},
    // pl: OK
    // en: OK
    {T::MainCorrDlg, MainCorrDlgId::kOk, "Aceptar"},
    // pl: Anuluj
    // en: Cancel
    {T::MainCorrDlg, MainCorrDlgId::kCancel, "Cancelar"},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::MainCorrDlg, MainCorrDlgId::kCorrectionLabel, "Corrección (ms)"},
};

}  // namespace

const SLanguageTexts& spanishTexts() {
    static const SLanguageTexts texts{kMessages, kControls};
    return texts;
}
