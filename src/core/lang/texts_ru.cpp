// Russian texts: the translation of every message and of every window control.
//
// Every entry holds its translation, written as a fitter in a Russian-speaking
// country would read it: the trade's own words. An empty text ("") would count
// as missing (a message then shows in Polish; a window control raises "Can't
// find language text"). Each entry shows the Polish key (pl) and the English
// translation (en) above it.
//
// Terms used throughout: controller = контроллер, reducer = редуктор,
// injector = форсунка, correction = коррекция, vacuum = разрежение, petrol = бензин,
// service = ТО; the gas stays "LPG".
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
    {kCriticalError, "Критическая ошибка."},
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {kNoConnection, "НЕТ СВЯЗИ"},
    // pl: Nawiązanie połączenia z urządzeniem...
    // en: Connecting to the controller...
    {kConnecting, "Установка связи с контроллером..."},
    // pl: Wczytywanie ustawień z urządzenia...
    // en: Reading the settings from the controller...
    {kReadingDeviceSettings, "Чтение настроек из контроллера..."},
    // pl: Nie powiodło się odczytanie wersji urządzenia!
    // en: Could not read the controller version!
    {kVersionReadFailed, "Не удалось прочитать версию контроллера!"},
    // pl: Nie powiodło się wczytanie ustawień urządzenia!
    // en: Could not read the controller settings!
    {kSettingsReadFailed, "Не удалось прочитать настройки контроллера!"},
    // pl: Nie powiodło się ustawienie urządzenia!
    // en: Could not set up the controller!
    {kDeviceSetupFailed, "Не удалось настроить контроллер!"},
    // pl: Czy chcesz przywrócić ustawienia fabryczne?
    // en: Do you want to restore the factory settings?
    {kFactoryResetQuestion, "Вы хотите восстановить заводские настройки?"},
    // pl: Przełączenie na benzynę...
    // en: Switching to petrol...
    {kSwitchingToPetrol, "Переключение на бензин..."},
    // pl: Resetowanie sterownika LPG...
    // en: Resetting the LPG controller...
    {kResettingController, "Перезапуск контроллера LPG..."},
    // pl: Nie powiodło się przełączenie na LPG!
    // en: Could not switch to LPG!
    {kSwitchToLpgFailed, "Не удалось переключить на LPG!"},
    // pl: Nie powiodło się przełączenie na benzynę!
    // en: Could not switch to petrol!
    {kSwitchToPetrolFailed, "Не удалось переключить на бензин!"},
    // pl: Nie powiodło się przełączenie w tryb AUTO!
    // en: Could not switch to AUTO mode!
    {kSwitchToAutoFailed, "Не удалось переключить в режим АВТО!"},
    // pl: Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Could not write the settings to the controller!
    {kSettingsWriteFailed, "Не удалось записать настройки в контроллер!"},
    // pl: Nie powiodło się zresetowanie urządzenia!
    // en: Could not reset the controller!
    {kResetFailed, "Не удалось перезапустить контроллер!"},
    // pl: SAVE AS
    // en: Save As
    {kSaveAs, "Сохранить как"},
    // pl: OPEN
    // en: Open
    {kOpen, "Открыть"},
    // pl: Settings file (*.ssf)|*.ssf|
    // en: Settings file (*.ssf)|*.ssf|
    {kSettingsFileFilter, "Файл настроек (*.ssf)|*.ssf|"},
    // pl: Firmware (*.img)|*.img|
    // en: Firmware (*.img)|*.img|
    {kFirmwareFileFilter, "Прошивка (*.img)|*.img|"},
    // pl: Nie można wpisać ustawień do pliku z danymi samochodu
    // en: Cannot write the settings to the vehicle data file
    {kSettingsFileWriteFailed, "Невозможно записать настройки в файл данных автомобиля"},
    // pl: Wczytywanie ustawień z pliku
    // en: Loading the settings from the file
    {kLoadingSettingsFromFile, "Загрузка настроек из файла"},
    // pl: Nie można odczytać pliku z ustawieniami
    // en: Cannot read the settings file
    {kSettingsFileReadFailed, "Не удалось прочитать файл настроек"},
    // pl: Wybrany plik nie jest kompletnym plikiem ustawień
    // en: The chosen file is not a complete settings file
    {kNotSettingsFile, "Выбранный файл не является полным файлом настроек"},
    // pl: Aktualizowanie firmware sterownika...
    // en: Updating the controller firmware...
    {kUpdatingFirmware, "Обновление прошивки контроллера..."},
    // pl: Nie powiodło się zaprogramowanie urządzenia!
    // en: Could not program the controller!
    {kProgrammingFailed, "Не удалось запрограммировать контроллер!"},
    // pl: Wersja sterownika jest nowsza niż wersja pliku firmware.\nCzy chcesz zaprogramować sterownik starszą wersją?
    // en: The controller has newer firmware than the firmware file.\nDo you want to program the controller with the older version?
    {kOlderFirmwareQuestion, "Версия контроллера новее, чем версия файла прошивки.\nЗапрограммировать контроллер более старой версией?"},
    // pl: Błąd z poza zdefiniowanego zakresu
    // en: Error outside the defined range
    {kErrOutOfRange, "Ошибка вне определённого диапазона"},
    // pl: Operacja nie zaimplementowana
    // en: Operation not implemented
    {kErrNotImplemented, "Операция не реализована"},
    // pl: Błąd czasu wykonania
    // en: Run-time error
    {kErrRunTime, "Ошибка времени выполнения"},
    // pl: COM port error - can't open.
    // en: COM port error - can't open.
    {kErrComOpen, "Ошибка COM-порта - невозможно открыть."},
    // pl: COM port error - can't read/write.
    // en: COM port error - can't read/write.
    {kErrComReadWrite, "Ошибка COM-порта - невозможно прочитать/записать."},
    // pl: Błąd biblioteki ThreadLib.
    // en: ThreadLib library error.
    {kErrThreadLib, "Ошибка библиотеки ThreadLib."},
    // pl: Nie można utworzyć wątku.
    // en: Cannot create a thread.
    {kErrThreadCreate, "Невозможно создать поток."},
    // pl: Language not supported
    // en: Language not supported
    {kErrLangNotSupported, "Язык не поддерживается"},
    // pl: Can't find language text
    // en: Can't find language text
    {kErrLangTextMissing, "Не найден текст на выбранном языке"},
    // pl: Przekroczyłeś dozwolony zakres.
    // en: You have gone beyond the permitted range.
    {kErrRangeExceeded, "Превышен допустимый диапазон."},
    // pl: Nie udało się dynamicznie przydzielić pamięci.
    // en: Could not allocate memory.
    {kErrNoMemory, "Не удалось выделить память."},
    // pl: Operacja nie zaimplementowana.
    // en: Operation not implemented.
    {kErrNotImplementedDot, "Операция не реализована."},
    // pl: Operacja zaimplementowana częściowo.
    // en: Operation only partly implemented.
    {kErrPartlyImplemented, "Операция реализована частично."},
    // pl: Błąd, errLast nie jest błędem.
    // en: Error: errLast is not an error.
    {kErrLastNotError, "Ошибка: errLast не является ошибкой."},
    // pl: Transmisja
    // en: Transmission
    {kGroupTransmission, "Передача данных"},
    // pl: Nieznana komenda
    // en: Unknown command
    {kTxUnknownCommand, "Неизвестная команда"},
    // pl: Nieznana ramka
    // en: Unknown frame
    {kTxUnknownFrame, "Неизвестный кадр"},
    // pl: Błędny nagłówek ramki
    // en: Bad frame header
    {kTxBadHeader, "Неверный заголовок кадра"},
    // pl: Błąd CRC ramki
    // en: Frame CRC error
    {kTxBadCrc, "Ошибка CRC кадра"},
    // pl: Błąd inny niż transmisji
    // en: Error other than transmission
    {kTxOtherError, "Ошибка, не связанная с передачей"},
    // pl: Wtryskiwacze
    // en: Injectors
    {kGroupInjectors, "Форсунки"},
    // pl: Czujniki
    // en: Sensors
    {kGroupSensors, "Датчики"},
    // pl: Błąd zapisu do pamięci EEPROM
    // en: EEPROM write error
    {kEepromWriteError, "Ошибка записи в память EEPROM"},
    // pl: Błąd odczytu z pamięci EEPROM
    // en: EEPROM read error
    {kEepromReadError, "Ошибка чтения из памяти EEPROM"},
    // pl: Błąd ustawienia adresu pamięci EEPROM
    // en: EEPROM address error
    {kEepromAddressError, "Ошибка установки адреса памяти EEPROM"},
    // pl: Błąd zapisu struktury do pamięci EEPROM
    // en: EEPROM structure write error
    {kEepromStructWriteError, "Ошибка записи структуры в память EEPROM"},
    // pl: Błąd odczytu struktury z pamięci EEPROM
    // en: EEPROM structure read error
    {kEepromStructReadError, "Ошибка чтения структуры из памяти EEPROM"},
    // pl: Błędny typ struktury pamięci EEPROM
    // en: Wrong EEPROM structure type
    {kEepromStructTypeError, "Неверный тип структуры памяти EEPROM"},
    // pl: Błąd sumy kontrolnej w pamięci EEPROM
    // en: EEPROM checksum error
    {kEepromChecksumError, "Ошибка контрольной суммы в памяти EEPROM"},
    // pl: Błąd wtryskiwacza LPG 1 - Przekroczenie prądu
    // en: LPG injector 1 fault - overcurrent
    {kInjector1Overcurrent, "Ошибка форсунки LPG 1 - Превышение тока"},
    // pl: Błąd wtryskiwacza LPG 2 - Przekroczenie prądu
    // en: LPG injector 2 fault - overcurrent
    {kInjector2Overcurrent, "Ошибка форсунки LPG 2 - Превышение тока"},
    // pl: Błąd wtryskiwacza LPG 3 - Przekroczenie prądu
    // en: LPG injector 3 fault - overcurrent
    {kInjector3Overcurrent, "Ошибка форсунки LPG 3 - Превышение тока"},
    // pl: Błąd wtryskiwacza LPG 4 - Przekroczenie prądu
    // en: LPG injector 4 fault - overcurrent
    {kInjector4Overcurrent, "Ошибка форсунки LPG 4 - Превышение тока"},
    // pl: Błąd wtryskiwacza LPG 5 - Przekroczenie prądu
    // en: LPG injector 5 fault - overcurrent
    {kInjector5Overcurrent, "Ошибка форсунки LPG 5 - Превышение тока"},
    // pl: Błąd wtryskiwacza LPG 6 - Przekroczenie prądu
    // en: LPG injector 6 fault - overcurrent
    {kInjector6Overcurrent, "Ошибка форсунки LPG 6 - Превышение тока"},
    // pl: Błąd wtryskiwacza LPG 7 - Przekroczenie prądu
    // en: LPG injector 7 fault - overcurrent
    {kInjector7Overcurrent, "Ошибка форсунки LPG 7 - Превышение тока"},
    // pl: Błąd wtryskiwacza LPG 8 - Przekroczenie prądu
    // en: LPG injector 8 fault - overcurrent
    {kInjector8Overcurrent, "Ошибка форсунки LPG 8 - Превышение тока"},
    // pl: Brak sygnału RPM
    // en: No RPM signal
    {kNoRpmSignal, "Нет сигнала RPM"},
    // pl: Błąd czujnika ciśnienia
    // en: Pressure sensor fault
    {kPressureSensorError, "Ошибка датчика давления"},
    // pl: Błąd czujnika temperatury LPG
    // en: LPG temperature sensor fault
    {kLpgTempSensorError, "Ошибка датчика температуры LPG"},
    // pl: Błąd czujnika temperatury ogrzewacza LPG
    // en: Reducer temperature sensor fault
    {kHeaterTempSensorError, "Ошибка датчика температуры редуктора LPG"},
    // pl: Błąd - niskie napięcie zasilania sterownika.
    // en: Error - controller supply voltage low.
    {kLowSupplyVoltage, "Ошибка - низкое напряжение питания контроллера."},
    // pl: Błąd czujnika temperatury wewnętrznej sterownika
    // en: Controller internal temperature sensor fault
    {kInternalTempSensorError, "Ошибка внутреннего датчика температуры контроллера"},
    // pl: Błąd magistrali CAN
    // en: CAN bus error
    {kCanBusError, "Ошибка шины CAN"},
    // pl:  lub
    // en:  or
    {kOr, " или"},
    // pl: \r\n        Nierozpoznany kod błędu = 0x
    // en: \r\n        Unrecognised error code = 0x
    {kUnknownErrorCode, "\r\n        Нераспознанный код ошибки = 0x"},
    // pl: Nie można wczytać błędów urządzenia
    // en: Cannot read the controller error codes
    {kErrorCodesReadFailed, "Невозможно прочитать ошибки контроллера"},
    // pl: Nie można skasować błędów urządzenia
    // en: Cannot clear the controller error codes
    {kErrorCodesClearFailed, "Невозможно стереть ошибки контроллера"},
    // pl: Ustal stabilne obroty
    // en: Hold the engine at a steady speed
    {kHoldSteadyRpm, "Установите стабильные обороты"},
    // pl: Autokalibracja zakończona
    // en: Auto-calibration finished
    {kAutoCalibrationDone, "Автокалибровка завершена"},
    // pl: Błąd - Nie powiodło się wczytanie ustawień z urządzenia!
    // en: Error - Could not read the settings from the controller!
    {kCalibReadFailed, "Ошибка - Не удалось прочитать настройки из контроллера!"},
    // pl: Błąd - Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Error - Could not write the settings to the controller!
    {kCalibWriteFailed, "Ошибка - Не удалось записать настройки в контроллер!"},
    // pl: Błąd - Nie można przełączyć na benzynę!
    // en: Error - Cannot switch to petrol!
    {kCalibPetrolSwitchFailed, "Ошибка - Невозможно переключить на бензин!"},
    // pl: Błąd - Nie można przełączyć na LPG!
    // en: Error - Cannot switch to LPG!
    {kCalibLpgSwitchFailed, "Ошибка - Невозможно переключить на LPG!"},
    // pl: Błąd - Nie można pobrać czasu wtr. benzynowego!
    // en: Error - Cannot read the petrol injection time!
    {kCalibPetrolTimeFailed, "Ошибка - Невозможно получить время впрыска бензина!"},
    // pl: Wyliczono zbyt małą poprawkę.
    // en: The calculated correction is too small.
    {kCorrectionTooSmall, "Рассчитана слишком малая коррекция."},
    // pl: Poprawki powinny być z zakresu od 0.5ms do 2.5ms.
    // en: Corrections should be between 0.5ms and 2.5ms.
    {kCorrectionRange, "Коррекция должна быть в диапазоне от 0.5ms до 2.5ms."},
    // pl: Należy zmienić wtryskiwacze na mniejsze.
    // en: Change the injectors for smaller ones.
    {kUseSmallerInjectors, "Необходимо заменить форсунки на меньшие."},
    // pl: Należy zmienić wtryskiwacze na większe.
    // en: Change the injectors for larger ones.
    {kUseLargerInjectors, "Необходимо заменить форсунки на большие."},
    // pl: Wyliczona poprawka: 
    // en: Calculated correction: 
    {kComputedCorrection, "Рассчитанная коррекция: "},
    // pl:  ms
    // en:  ms
    {kMsSuffix, " ms"},
    // pl:  nie mieści się w zalecanym zakresie od 0.5ms do 2.5ms.
    // en:  is outside the recommended range of 0.5ms to 2.5ms.
    {kOutsideRecommendedRange, " выходит за рекомендуемый диапазон от 0.5ms до 2.5ms."},
    // pl: Błąd procedury autoustawiania. Wszystkie wartości średnie zostały odrzucone
    // en: Auto-calibration error. All the average values were rejected
    {kAllAveragesRejected, "Ошибка процедуры автонастройки. Все средние значения были отброшены"},
    // pl: Błąd wykonania procedury autoustawiania
    // en: Auto-calibration procedure error
    {kAutoSetupError, "Ошибка выполнения процедуры автонастройки"},
    // pl: Wprowadź dodatnią liczbę
    // en: Enter a positive number
    {kEnterPositiveNumber, "Введите положительное число"},
    // pl: Nie powiodło się wpisanie mapy wtrysków do urządzenia!
    // en: Could not write the injection map to the controller!
    {kMapWriteFailed, "Не удалось записать карту впрыска в контроллер!"},
    // pl: Mapa wtrysków
    // en: Injection map
    {kInjectionMapTitle, "Карта впрыска"},
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {kVacuumAxis, "Разрежение [kPa]"},
    // pl: Błąd dodatkowego czujnika podciśnienia!\nMożliwe że jest niepodłączony.
    // en: Additional vacuum (MAP) sensor error!\nIt may not be connected.
    {kVacuumSensorError, "Ошибка дополнительного датчика разрежения (MAP)!\nВозможно, он не подключён."},
    // pl: Benzyna
    // en: Petrol
    {kPetrol, "Бензин"},
    // pl: LPG
    // en: LPG
    {kLpg, "LPG"},
    // pl: Poprawki
    // en: Corrections
    {kCorrections, "Коррекции"},
    // pl: Poprawki [%] dla czasów wtrysków
    // en: Corrections [%] by injection time
    {kTimeCorrectionsTitle, "Коррекции [%] по времени впрыска"},
    // pl: Błąd komunikacji
    // en: Communication error
    {kCommunicationError, "Ошибка связи"},
    // pl: BENZYNA
    // en: PETROL
    {kPetrolCaps, "БЕНЗИН"},
    // pl: BŁĄD
    // en: FAULT
    {kFault, "ОШИБКА"},
    // pl: 1 cewka na 1 cylinder
    // en: 1 coil per cylinder
    {kCoilPer1Cylinder, "1 катушка на 1 цилиндр"},
    // pl: 1 cewka na 2 cylindry
    // en: 1 coil per 2 cylinders
    {kCoilPer2Cylinders, "1 катушка на 2 цилиндра"},
    // pl: 1 cewka na 3 cylindry
    // en: 1 coil per 3 cylinders
    {kCoilPer3Cylinders, "1 катушка на 3 цилиндра"},
    // pl: 1 cewka na 4 cylindry
    // en: 1 coil per 4 cylinders
    {kCoilPer4Cylinders, "1 катушка на 4 цилиндра"},
    // pl: 1 cewka na 5 cylindrów
    // en: 1 coil per 5 cylinders
    {kCoilPer5Cylinders, "1 катушка на 5 цилиндров"},
    // pl: 1 cewka na 6 cylindrów
    // en: 1 coil per 6 cylinders
    {kCoilPer6Cylinders, "1 катушка на 6 цилиндров"},
    // pl: 1 cewka na 8 cylindrów
    // en: 1 coil per 8 cylinders
    {kCoilPer8Cylinders, "1 катушка на 8 цилиндров"},
    // pl: Normalna
    // en: Normal
    {kBuzzerNormal, "Нормальная"},
    // pl: Rozszerzona
    // en: Extended
    {kBuzzerExtended, "Расширенная"},
    // pl: Pełna sekwencja
    // en: Fully sequential
    {kFullSequential, "Последовательный"},
    // pl: Półsekwencja
    // en: Semi-sequential
    {kHalfSequential, "Полупоследовательный"},
    // pl: Niesekwencja
    // en: Non-sequential
    {kNonSequential, "Непоследовательный"},
    // pl: Czujnik ORBINA/AEB1050
    // en: ORBINA/AEB1050 sender
    {kSensorOrbinaAeb1050, "Датчик ORBINA/AEB1050"},
    // pl: Czujnik 90 ohm
    // en: 90 ohm sender
    {kSensor90Ohm, "Датчик 90 ohm"},
    // pl: Czujnik rezerwy
    // en: Reserve sender
    {kSensorReserve, "Датчик резерва"},
    // pl: Inny - wysoka rezystancja
    // en: Other - high resistance
    {kSensorOtherHigh, "Другой - высокое сопротивление"},
    // pl: Inny - niska rezystancja
    // en: Other - low resistance
    {kSensorOtherLow, "Другой - низкое сопротивление"},
    // pl: Napięciowy - CNG
    // en: Voltage output - CNG
    {kSensorVoltageCng, "Выход по напряжению - CNG"},
    // pl: Nieprawidłowe wartości.
    // en: Invalid values.
    {kInvalidValues, "Неверные значения."},
    // pl: Powinny być wprowadzone w porządku rosnącym lub malejącym.
    // en: They must be entered in ascending or descending order.
    {kValuesMustBeOrdered, "Они должны быть введены в порядке возрастания или убывания."},
    // pl: Wersja sterownika
    // en: Controller version
    {kFirmwareVersion, "Версия контроллера"},
    // pl: Ilość wtryskiwaczy
    // en: Number of injectors
    {kInjectorCount, "Количество форсунок"},
    // pl: Data produkcji
    // en: Production date
    {kProductionDate, "Дата производства"},
    // pl: Czas pracy - benzyna
    // en: Running time - petrol
    {kPetrolWorkTime, "Время работы - бензин"},
    // pl: Czas pracy - LPG
    // en: Running time - LPG
    {kLpgWorkTime, "Время работы - LPG"},
    // pl: Wyłączony
    // en: Off
    {kInspectionOff, "Выключено"},
    // pl: RPM x 1000
    // en: RPM x 1000
    {kRpmDial, "RPM x 1000"},
    // pl: T. LPG [C]
    // en: LPG temp. [C]
    {kGasTempDial, "Темп. LPG [C]"},
    // pl: Ciśnienie [kPa]
    // en: Pressure [kPa]
    {kPressureDial, "Давление [kPa]"},
    // pl: Brak dostępu do portu szeregowego. Dodaj użytkownika do grupy dialout (sudo usermod -aG dialout $USER) i zaloguj się ponownie.
    // en: No access to the serial port. Add the user to the dialout group (sudo usermod -aG dialout $USER) and log in again.
    {kSerialAccessHint, "Нет доступа к последовательному порту. Добавьте пользователя в группу dialout (sudo usermod -aG dialout $USER) и войдите в систему снова."},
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
    // pl: Proszę czekać...
    // en: Please wait...
    {kPleaseWait, "Пожалуйста, подождите..."},
    // pl: Nie można otworzyć dokumentacji.
    // en: Cannot open the documentation.
    {kCannotOpenDocumentation, "Не удаётся открыть документацию."},
    // pl: Tak
    // en: Yes
    {kYes, "Да"},
    // pl: Nie
    // en: No
    {kNo, "Нет"},
    // pl: Anuluj
    // en: Cancel
    {kCancel, "Отмена"},
    // pl: OK
    // en: OK
    {kOk, "OK"},
    // pl: Wersja
    // en: Version
    {kVersion, "Версия"},
    // pl: Program do konfiguracji i diagnostyki sterownika sekwencyjnego wtrysku gazu.
    // en: Configuration and diagnostic program for the sequential gas injection controller.
    {kAboutProgram, "Программа настройки и диагностики контроллера последовательного впрыска газа."},
    // pl: DEMO
    // en: DEMO
    {kDemo, "ДЕМО"},
    // pl: Nie wczytano pliku firmware
    // en: No firmware file has been read
    {kFwStatusEmpty, "Файл прошивки не загружен"},
    // pl: Plik firmware jest poprawny
    // en: The firmware file is valid
    {kFwStatusOk, "Файл прошивки исправен"},
    // pl: Nie można otworzyć pliku firmware
    // en: Cannot open the firmware file
    {kFwStatusCannotOpen, "Невозможно открыть файл прошивки"},
    // pl: Plik firmware jest za krótki (niepełny nagłówek)
    // en: The firmware file is too short (incomplete header)
    {kFwStatusShortHeader, "Файл прошивки слишком короткий (неполный заголовок)"},
    // pl: Zapowiedziana długość danych przekracza 90112 bajtów
    // en: The announced data length exceeds 90112 bytes
    {kFwStatusTooLong, "Заявленная длина данных превышает 90112 байт"},
    // pl: Plik firmware zawiera mniej danych niż zapowiada nagłówek
    // en: The firmware file holds less data than its header announces
    {kFwStatusShortPayload, "Файл прошивки содержит меньше данных, чем указано в заголовке"},
    // pl: Plik firmware zawiera za mało danych
    // en: The firmware file holds too little data
    {kFwStatusTooShort, "Файл прошивки содержит слишком мало данных"},
    // pl: Błędna suma kontrolna pliku firmware
    // en: Wrong check value of the firmware file
    {kFwStatusBadCheck, "Неверная контрольная сумма файла прошивки"},
    // pl: Nieobsługiwany znacznik formatu pliku firmware
    // en: Unsupported format mark of the firmware file
    {kFwFormatUnsupported, "Неподдерживаемый признак формата файла прошивки"},
    // pl: Plik firmware
    // en: Firmware file
    {kCliFirmwareFile, "Файл прошивки"},
    // pl: Wersja pliku firmware
    // en: Firmware file version
    {kCliImageVersion, "Версия файла прошивки"},
    // pl: Rodzina urządzeń
    // en: Device family
    {kCliDeviceFamily, "Семейство устройств"},
    // pl: Znacznik formatu
    // en: Format mark
    {kCliFormatMark, "Признак формата"},
    // pl: Opis
    // en: Description
    {kCliFreeText, "Описание"},
    // pl: Długość danych
    // en: Data length
    {kCliPayloadLength, "Длина данных"},
    // pl: Rozmiar obrazu
    // en: Image size
    {kCliImageSize, "Размер образа"},
    // pl: Liczba stron
    // en: Pages
    {kCliPageCount, "Число страниц"},
    // pl: Zapisana suma kontrolna
    // en: Stored check value
    {kCliStoredCheck, "Записанная контрольная сумма"},
    // pl: Obliczona suma kontrolna
    // en: Computed check value
    {kCliComputedCheck, "Вычисленная контрольная сумма"},
    // pl: Stan pliku
    // en: File state
    {kCliFileState, "Состояние файла"},
    // pl: Firmware sterownika został zaktualizowany.
    // en: The controller firmware has been updated.
    {kCliFirmwareUpdated, "Прошивка контроллера обновлена."},

    // Map creation and the time-correction curve
    // pl: Nie można odczytać pliku zapisu diagnostyki: 
    // en: Cannot read the diagnostics recording file: 
    {kCliRecordingUnreadable, "Не удаётся прочитать файл записи диагностики: "},
    // pl: To nie jest plik zapisu diagnostyki: 
    // en: This is not a diagnostics recording file: 
    {kCliNotARecording, "Это не файл записи диагностики: "},
    // pl: Zapis nie zawiera przedziału podciśnienia z danymi na obu paliwach: korekty są zerowe.
    // en: The recording holds no vacuum range with data on both fuels: the corrections are zero.
    {kCliNoMapData, "В записи нет диапазона разрежения с данными на обоих видах топлива: поправки нулевые."},
    // Settings groups read from the controller
    // pl: Nie odczytano ze sterownika grup ustawień: 
    // en: Settings groups not read from the controller: 
    {kSettingsGroupsNotRead, "Группы настроек, не прочитанные из контроллера: "},
    // pl: Nic nie zapisano: nie można odczytać ze sterownika grup ustawień, które zapis musi zachować: 
    // en: Nothing was written: the settings groups the write must keep could not be read from the controller: 
    {kKeptGroupsNotRead, "Ничего не записано: не удалось прочитать из контроллера группы настроек, которые запись должна сохранить: "},
    // Settings screen and q385ctl set
    // pl: Wartość spoza listy: 
    // en: Value not offered: 
    {kCliValueNotOffered, "Недопустимое значение: "},
    // pl: Dozwolone wartości: 
    // en: Values offered: 
    {kCliOfferedValues, "Допустимые значения: "},
    // Auto-calibration: restoring the emulator delay, q385ctl calibrate and adjust
    // pl: Nie udało się przywrócić opóźnienia emulatora w sterowniku - sprawdź ustawienia!
    // en: The emulator delay could not be restored in the controller - check the settings!
    {kCalibDelayRestoreFailed, "Не удалось восстановить задержку эмулятора в контроллере - проверьте настройки!"},
    // pl: Autokalibracja: silnik rozgrzany, stabilne wolne obroty. Sterownik zostanie kilka razy przełączony między benzyną a LPG, a wyliczona poprawka zostanie wpisana do wszystkich cylindrów. Aby rozpocząć, dodaj --yes.
    // en: Auto-calibration: the engine must be warm and idle steadily. The controller will be switched between petrol and LPG several times and the computed correction written to every cylinder. Add --yes to start.
    {kCliCalibrateExplain, "Автокалибровка: двигатель должен быть прогрет и стабильно работать на холостом ходу. Контроллер несколько раз переключится между бензином и LPG, а рассчитанная поправка будет записана для всех цилиндров. Для запуска добавьте --yes."},
    // pl: Autokalibracja w toku
    // en: Auto-calibration running
    {kCliCalibrating, "Идёт автокалибровка"},
    // pl: Poprawka końcowa (ms)
    // en: Final correction (ms)
    {kCliFinalCorrection, "Итоговая поправка (мс)"},
    // pl: Autokalibracja przerwana
    // en: Auto-calibration stopped
    {kCliCalibrateStopped, "Автокалибровка прервана"},
    // pl: Poprawki cylindrów (ms)
    // en: Cylinder corrections (ms)
    {kCliMainCorrections, "Поправки цилиндров (мс)"},
    // Workshop screens: fuel-level sensor, device information, service tools, installer password
    // pl: Sterownik nie ma zapisanych danych montażowych.
    // en: The controller holds no installation data.
    {kNoMountData, "В контроллере нет данных об установке."},
    // pl: Silnik nie pracuje na LPG: wtryskiwacze można przełączać tylko podczas pracy na LPG.
    // en: The engine is not running on LPG: injectors can be switched only while it runs on LPG.
    {kNotOnGasNoChange, "Двигатель не работает на LPG: форсунки можно переключать только при работе на LPG."},
    // pl: Cylinder nr
    // en: Cylinder no.
    {kCylinder, "Цилиндр №"},
    // pl: Nieprawidłowe hasło.
    // en: Wrong password.
    {kWrongPassword, "Неверный пароль."},
    // pl: Nowe hasło:
    // en: New password:
    {kNewPasswordPrompt, "Новый пароль:"},
    // pl: Powtórz nowe hasło:
    // en: Repeat the new password:
    {kRepeatPasswordPrompt, "Повторите новый пароль:"},
    // pl: Hasła nie są zgodne.
    // en: The passwords do not match.
    {kPasswordsDiffer, "Пароли не совпадают."},
    // pl: Hasło musi mieć od 4 do 64 znaków i nie może zawierać znaków sterujących.
    // en: The password must have 4 to 64 characters and no control characters.
    {kPasswordRules, "Пароль должен содержать от 4 до 64 символов без управляющих символов."},
    // pl: Hasło instalatora zostało zmienione.
    // en: The installer password has been changed.
    {kPasswordChanged, "Пароль установщика изменён."},
    // pl: Nie można zapisać hasła w konfiguracji programu.
    // en: The password cannot be saved in the program's configuration.
    {kPasswordSaveFailed, "Не удаётся сохранить пароль в настройках программы."},
    // pl: Czy zaprogramować sterownik tym plikiem?
    // en: Program the controller with this file?
    {kFirmwareConfirm, "Запрограммировать контроллер этим файлом?"},
    // pl: Wysłane strony:
    // en: Pages sent:
    {kFwPagesSent, "Отправлено страниц:"},
    // Settings backups, restore and comparison
    // pl: Nic nie zapisano: bez wszystkich ustawień odczytanych ze sterownika nie można zrobić kopii zapasowej. Nie odczytano grup: 
    // en: Nothing was written: without all settings read from the controller no backup can be made. Groups not read: 
    {kBackupSettingsNotRead, "Ничего не записано: без всех настроек, считанных с контроллера, нельзя сделать резервную копию. Не считаны группы: "},
    // pl: Nic nie zapisano: nie można zapisać kopii zapasowej ustawień: 
    // en: Nothing was written: the settings backup cannot be saved: 
    {kBackupWriteFailed, "Ничего не записано: невозможно сохранить резервную копию настроек: "},
    // pl: Nie można utworzyć katalogu kopii zapasowych; zapis odbędzie się bez kopii: 
    // en: The backups folder cannot be created; writing goes on without a backup: 
    {kBackupNoDirectory, "Невозможно создать папку резервных копий; запись выполняется без копии: "},
    // pl: Czy wpisać do sterownika kopię ustawień z 
    // en: Write the settings backup of this date to the controller: 
    {kRestoreBackupQuestion, "Записать в контроллер резервную копию настроек от "},
    // pl: Przywróć kopię ustawień...
    // en: Restore settings backup...
    {kRestoreBackupMenu, "Восстановить резервную копию настроек..."},
    // pl: Przywróć kopię ustawień
    // en: Restore settings backup
    {kRestoreBackupTitle, "Восстановить резервную копию настроек"},
    // pl: Data i godzina
    // en: Date and time
    {kRestoreBackupDate, "Дата и время"},
    // pl: Różne ustawienia
    // en: Settings that differ
    {kRestoreBackupDifferences, "Отличающиеся настройки"},
    // pl: Brak kopii zapasowych ustawień tego sterownika.
    // en: There are no settings backups of this controller.
    {kRestoreBackupNone, "Нет резервных копий настроек этого контроллера."},
    // pl: Przywróć
    // en: Restore
    {kRestoreBackupButton, "Восстановить"},
    // pl: nieczytelna
    // en: unreadable
    {kRestoreBackupUnreadable, "не читается"},
    // Live chart, recording and replay
    // pl: Pominięte uszkodzone wiersze zapisu: 
    // en: Damaged recording lines skipped: 
    {kReplayDamagedLines, "Пропущено повреждённых строк записи: "},
    // pl: Plik nie zawiera żadnej próbki diagnostyki: 
    // en: The file holds no diagnostics sample: 
    {kReplayNoSamples, "Файл не содержит ни одной выборки диагностики: "},
    // pl: Trwa odtwarzanie zapisu diagnostyki: polecenia dla sterownika są niedostępne. Zakończ odtwarzanie, aby połączyć się ze sterownikiem.
    // en: A diagnostics recording is being replayed: commands to the controller are not available. End the replay to connect to the controller.
    {kReplayRefused, "Идёт воспроизведение записи диагностики: команды контроллеру недоступны. Завершите воспроизведение, чтобы подключиться к контроллеру."},
    // pl: Rozpocznij zapis diagnostyki...
    // en: Start diagnostics recording...
    {kRecordStart, "Начать запись диагностики..."},
    // pl: Zakończ zapis diagnostyki
    // en: Stop diagnostics recording
    {kRecordStop, "Остановить запись диагностики"},
    // pl: Odtwórz zapis diagnostyki...
    // en: Replay a diagnostics recording...
    {kReplayOpen, "Воспроизвести запись диагностики..."},
    // pl: Zakończ odtwarzanie
    // en: End replay
    {kReplayLeave, "Завершить воспроизведение"},
    // pl: ZAPIS
    // en: REC
    {kRecordingIndicator, "ЗАПИСЬ"},
    // pl: ODTWARZANIE
    // en: REPLAY
    {kReplayIndicator, "ВОСПРОИЗВЕДЕНИЕ"},
    // pl: Wykres
    // en: Chart
    {kChartCaption, "График"},
    // pl: Pauza
    // en: Pause
    {kChartPause, "Пауза"},
    // pl: Wznów
    // en: Resume
    {kChartResume, "Продолжить"},
    // pl: Zapisy diagnostyki
    // en: Diagnostics recordings
    {kRecordingFilter, "Записи диагностики"},
    // pl: Zapis diagnostyki wymaga połączenia ze sterownikiem.
    // en: Recording needs a connection to the controller.
    {kRecordNeedsLink, "Для записи диагностики нужно подключение к контроллеру."},
    // Failure state
    // pl: Przesłane strony firmware: 
    // en: Firmware pages sent: 
    {kFlashStatePages, "Передано страниц прошивки: "},
    // pl: Sterownik jest w trybie programowania i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    // en: The controller is in programming mode and will not run the car until a flash completes.
    {kFlashStateInLoader, "Контроллер находится в режиме программирования и не запустит автомобиль, пока программирование не будет завершено."},
    // pl: Sterownik mógł pozostać w trybie programowania; wtedy nie odpowiada i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    // en: The controller may have stayed in programming mode; it then does not answer and will not run the car until a flash completes.
    {kFlashStateMaybeInLoader, "Контроллер мог остаться в режиме программирования; тогда он не отвечает и не запустит автомобиль, пока программирование не будет завершено."},
    // pl: Aby dokończyć programowanie, uruchom: 
    // en: To complete the programming, run: 
    {kFlashRecoverCommand, "Чтобы завершить программирование, выполните: "},
    // pl: Aby dokończyć programowanie, wybierz ponownie aktualizację firmware na ekranie informacji o urządzeniu: program zaproponuje zaprogramowanie sterownika w trybie programowania.
    // en: To complete the programming, choose the firmware update again on the device information screen: the program will offer to program the controller in programming mode.
    {kFlashRecoverWindow, "Чтобы завершить программирование, снова выберите обновление прошивки на экране информации об устройстве: программа предложит запрограммировать контроллер в режиме программирования."},
    // pl: Sterownik nie odpowiada. Jeśli aktualizacja firmware została przerwana, czeka on w trybie programowania.\nCzy zaprogramować go od nowa całym plikiem firmware przez port 
    // en: The controller does not answer. If a firmware update was interrupted, it is waiting in programming mode.\nProgram it again with the whole firmware file through port 
    {kFlashRecoverQuestion, "Контроллер не отвечает. Если обновление прошивки было прервано, он ожидает в режиме программирования.\nЗапрограммировать его заново всем файлом прошивки через порт "},
    // pl: Żaden sterownik w trybie programowania nie odpowiada na porcie 
    // en: No controller in programming mode answers on port 
    {kFlashRecoverNoAnswer, "Ни один контроллер в режиме программирования не отвечает на порту "},
    // pl: Zapisane grupy ustawień: 
    // en: Settings groups written: 
    {kWriteStateWritten, "Записанные группы настроек: "},
    // pl: Niezapisane grupy ustawień: 
    // en: Settings groups not written: 
    {kWriteStateNotWritten, "Незаписанные группы настроек: "},
    // pl: Nic nie zostało zapisane: sterownik ma nadal swoje dotychczasowe ustawienia.
    // en: Nothing was written: the controller still holds its previous settings.
    {kWriteStateNothing, "Ничего не записано: в контроллере остались его прежние настройки."},
    // pl: Sterownik ma teraz część nowych i część dotychczasowych ustawień. Ponowny zapis tego samego pliku dokończy zmianę.
    // en: The controller now holds some new and some previous settings. Writing the same file again completes the change.
    {kWriteStateAgainFile, "Теперь в контроллере часть новых и часть прежних настроек. Повторная запись того же файла завершит изменение."},
    // pl: Sterownik ma teraz część fabrycznych i część dotychczasowych ustawień. Ponowne przywrócenie ustawień fabrycznych dokończy zmianę.
    // en: The controller now holds some factory and some previous settings. Restoring the factory settings again completes the change.
    {kWriteStateAgainFactory, "Теперь в контроллере часть заводских и часть прежних настроек. Повторное восстановление заводских настроек завершит изменение."},
    // pl: Wszystkie grupy zostały zapisane, ale sterownik nie potwierdził ponownego uruchomienia; nowe ustawienia zaczną działać po jego ponownym uruchomieniu.
    // en: All groups were written, but the controller did not confirm its restart; the new settings take effect once it restarts.
    {kWriteStateRestartFailed, "Все группы записаны, но контроллер не подтвердил перезапуск; новые настройки начнут действовать после его перезапуска."},
    // Bad input: settings and language files, output files, standard output
    // pl: Nie podano nazwy pliku.
    // en: No file name was given.
    {kFileNoName, "Не указано имя файла."},
    // pl: to nie jest zwykły plik
    // en: not a regular file
    {kFileNotRegular, "это не обычный файл"},
    // pl: plik jest za duży
    // en: the file is too large
    {kFileTooLarge, "файл слишком большой"},
    // pl: Wartość w pliku ustawień nie jest liczbą
    // en: A value in the settings file is not a number
    {kSettingsValueNotNumber, "Значение в файле настроек не является числом"},
    // pl: Wartość w pliku ustawień jest poza zakresem
    // en: A value in the settings file is out of range
    {kSettingsValueOutOfRange, "Значение в файле настроек вне допустимого диапазона"},
    // pl: wiersz
    // en: line
    {kSettingsFileLine, "строка"},
    // pl: liczba całkowita
    // en: a whole number
    {kSettingsWholeNumber, "целое число"},
    // pl: Nie można zapisać wyników na standardowe wyjście: 
    // en: Cannot write the output to standard output: 
    {kStdoutWriteFailed, "Не удаётся записать вывод в стандартный вывод: "},
    // pl: Nie można zapisać pliku zapisu diagnostyki: 
    // en: Cannot write the diagnostics recording file: 
    {kRecordingWriteFailed, "Не удаётся записать файл записи диагностики: "},
    // pl: Zapisane dotąd próbki pozostały w pliku: 
    // en: The samples recorded so far are kept in the file: 
    {kRecordingPartKept, "Записанные до сих пор данные остались в файле: "},
    // pl: Utracono połączenie ze sterownikiem podczas odczytu ustawień.
    // en: The connection to the controller was lost while reading the settings.
    {kCliLinkLostDuringRead, "Связь с контроллером потеряна во время чтения настроек."},
    // pl: Mapa wtrysku w sterowniku nie zgadza się ze swoją sumą kontrolną: jej zapis został przerwany. Kopia zapasowa zachowa mapę taką, jaką sterownik ma teraz (oznaczoną jako uszkodzona), a zapis pliku ustawień lub ustawień fabrycznych zapisze ją na nowo.
    // en: The injection map in the controller does not match its check value: writing it was cut short. The backup keeps the map as the controller holds it now (marked damaged), and writing a settings file or the factory settings writes it anew.
    {kMapCheckValueWrong, "Карта впрыска в контроллере не совпадает со своей контрольной суммой: её запись была прервана. Резервная копия сохранит карту такой, какая она сейчас в контроллере (с пометкой «повреждена»), а запись файла настроек или заводских настроек запишет её заново."},
    // pl: Zapis mapy wtrysku został przerwany: mapa w sterowniku może nie zgadzać się ze swoją sumą kontrolną. Ponowny zapis zachowa ją w kopii zapasowej taką, jaką sterownik ma (oznaczoną jako uszkodzona), i zapisze mapę na nowo.
    // en: Writing the injection map was cut short: the map in the controller may not match its check value. Writing again keeps it in the backup as the controller holds it (marked damaged) and writes the map anew.
    {kWriteStateMapCut, "Запись карты впрыска была прервана: карта в контроллере может не совпадать со своей контрольной суммой. Повторная запись сохранит её в резервной копии такой, какая она в контроллере (с пометкой «повреждена»), и запишет карту заново."},
    // pl: Sterownik odpowiada normalnie, więc nie jest w trybie programowania; nic nie zaprogramowano. Firmware zmienia zwykła aktualizacja (q385ctl flash PLIK, bez --recover). Port: 
    // en: The controller answers normally, so it is not in programming mode; nothing was programmed. A plain update changes its firmware (q385ctl flash FILE, without --recover). Port: 
    {kFlashRecoverControllerAnswers, "Контроллер отвечает нормально, значит, он не в режиме программирования; ничего не запрограммировано. Прошивку меняет обычное обновление (q385ctl flash ФАЙЛ, без --recover). Порт: "},
    // pl: Port jest zajęty przez inny program: 
    // en: The port is in use by another program: 
    {kPortBusy, "Порт занят другой программой: "},
    // pl: Zamknij program, który używa portu, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: Close the program that uses the port, or wait until it has finished, and try again.
    {kPortBusyWayOut, "Закройте программу, которая использует порт, или дождитесь её завершения и повторите попытку."},
    // pl: Sprawdzone porty: 
    // en: Ports tried: 
    {kCliPortsTried, "Проверенные порты: "},
    // pl: Nie ma żadnego portu szeregowego do sprawdzenia (podaj go opcją --port).
    // en: There is no serial port to try (name one with --port).
    {kCliNoPortsToTry, "Нет ни одного последовательного порта для проверки (укажите его опцией --port)."},
    // pl: Sprawdź, czy kabel diagnostyczny jest podłączony do sterownika i do komputera, czy zapłon jest włączony i czy użytkownik należy do grupy dialout (sudo usermod -aG dialout $USER, potem zaloguj się ponownie).
    // en: Check that the diagnostic cable is connected to the controller and to the computer, that the ignition is on and that the user is in the dialout group (sudo usermod -aG dialout $USER, then log in again).
    {kCliControllerCheck, "Проверьте, что диагностический кабель подключён к контроллеру и к компьютеру, что зажигание включено и что пользователь входит в группу dialout (sudo usermod -aG dialout $USER, затем войдите в систему заново)."},
    // pl: Sterownik przechowuje inną wartość niż wybrana: 
    // en: The controller holds another value than the one chosen: 
    {kSetHeldOtherValue, "Контроллер хранит другое значение, чем выбранное: "},
    // pl: Wartość została zapisana, ale nie udało się jej odczytać ze sterownika; sprawdź połączenie i odczytaj ustawienia ponownie: 
    // en: The value was written, but it could not be read back from the controller; check the connection and read the settings again: 
    {kSetNotReadBack, "Значение записано, но его не удалось прочитать из контроллера; проверьте соединение и прочитайте настройки ещё раз: "},
    // pl: Ta wartość nie jest dostępna dla czujnika temperatury ustawionego w sterowniku; nic nie zostało zapisane: 
    // en: This value is not available for the temperature sensor set in the controller; nothing was written: 
    {kSetNotOfferedForSensor, "Это значение недоступно для датчика температуры, выбранного в контроллере; ничего не записано: "},
    // pl: Sterownik nie przechowuje tego ustawienia: 
    // en: The controller does not keep this setting: 
    {kSettingNotKept, "Контроллер не хранит эту настройку: "},
    // pl: To ustawienie wymaga oprogramowania sterownika w wersji 2.0 lub nowszej; wersja sterownika: 
    // en: This setting needs controller firmware 2.0 or later; the controller's version: 
    {kSettingNeedsFirmware2, "Для этой настройки нужна прошивка контроллера версии 2.0 или новее; версия контроллера: "},
    // pl: Sterownik ma już zapisane dane montażowe zakładu: 
    // en: The controller already holds the installation data of the workshop: 
    {kMountDataLocked, "В контроллере уже записаны данные монтажа мастерской: "},
    // pl: Nazwę zakładu można zmienić dopiero po skasowaniu danych montażowych hasłem instalatora (install-data clear).
    // en: The workshop name can be changed only after the installation data have been cleared with the installer password (install-data clear).
    {kMountDataClearFirst, "Название мастерской можно изменить только после удаления данных монтажа с паролем установщика (install-data clear)."},
    // pl: Podaj obecne hasło instalatora:
    // en: Enter the current installer password:
    {kCurrentPasswordPrompt, "Введите текущий пароль установщика:"},
    // pl: Nie można odczytać pliku konfiguracji programu: 
    // en: The program's configuration file cannot be read: 
    {kConfigUnreadable, "Не удаётся прочитать файл конфигурации программы: "},
    // pl: Plik pozostał bez zmian i hasło instalatora nie może zostać sprawdzone. Napraw lub usuń ten plik; po usunięciu obowiązuje znowu hasło producenta, a nazwa zakładu i ostatni port zostają zapomniane.
    // en: The file was left as it is, and the installer password cannot be checked. Repair or remove the file; once it is removed the maker's password applies again, and the workshop name and the last port are forgotten.
    {kConfigUnreadableWayOut, "Файл оставлен без изменений, пароль установщика не может быть проверен. Исправьте или удалите этот файл; после удаления снова действует пароль производителя, а название мастерской и последний порт забываются."},
    // pl: plik jest uszkodzony
    // en: the file is damaged
    {kFileDamaged, "файл повреждён"},
    // pl: zapisane hasło instalatora jest uszkodzone
    // en: the stored installer password is damaged
    {kPasswordValueDamaged, "сохранённый пароль установщика повреждён"},
    // pl: Silnik nie pracuje: sterownik nie podaje obrotów ani czasów wtrysku. Uruchom silnik, rozgrzej go i pozostaw na wolnych obrotach, a potem uruchom kalibrację ponownie.
    // en: The engine is not running: the controller reports no engine speed and no injection times. Start the engine, let it warm up and idle, then start the calibration again.
    {kCalibEngineStopped, "Двигатель не работает: контроллер не сообщает обороты и время впрыска. Запустите двигатель, прогрейте его и оставьте на холостом ходу, затем снова запустите калибровку."},
    // pl: Poprawka nie jest liczbą: 
    // en: The correction is not a number: 
    {kCorrectionNotNumber, "Поправка не является числом: "},
    // pl: Poprawka musi mieścić się w zakresie -3.00 … 6.00 ms: 
    // en: The correction must be within -3.00 … 6.00 ms: 
    {kCorrectionOutOfRange, "Поправка должна быть в пределах -3.00 … 6.00 ms: "},
    // pl: Nieznane polecenie: 
    // en: Unknown command: 
    {kCliUnknownCommand, "Неизвестная команда: "},
    // pl: Nieznana opcja: 
    // en: Unknown option: 
    {kCliUnknownOption, "Неизвестный параметр: "},
    // pl: Brak wartości dla: 
    // en: A value is missing for: 
    {kCliMissingValue, "Не указано значение для: "},
    // pl: Nie podano polecenia.
    // en: No command given.
    {kCliNoCommand, "Команда не указана."},
    // pl: Polecenia i opcje opisuje: q385ctl --help
    // en: The commands and options are described by: q385ctl --help
    {kCliSeeHelp, "Команды и параметры описаны в: q385ctl --help"},
    // pl: Nie można zapisać śladu łącza do pliku: 
    // en: Cannot write the line trace to the file: 
    {kTraceFileFailed, "Не удаётся записать трассировку линии в файл: "},
    // pl: Tego nie można teraz przerwać; kończę.
    // en: This cannot be stopped now; finishing.
    {kCannotStopNow, "Сейчас это нельзя прервать; завершаю."},
    // pl: Plik firmware jest przeznaczony dla innej rodziny sterowników. Rodzina pliku: 
    // en: The firmware file is meant for another controller family. The file's family: 
    {kFirmwareWrongFamily, "Файл прошивки предназначен для другого семейства контроллеров. Семейство файла: "},
    // pl: Rodzina sterownika: 
    // en: The controller's family: 
    {kFirmwareControllerFamily, "Семейство контроллера: "},
    // pl: Plik języka jest uszkodzony lub nie można go odczytać; teksty są wyświetlane po polsku: 
    // en: The language file is damaged or cannot be read; texts are shown in Polish: 
    {kLangFileDamaged, "Языковой файл повреждён или не читается; тексты показываются на польском: "},
    // pl: Kalibracja przerwana: sterownik zachował poprawkę z pierwszego przebiegu: 
    // en: Calibration stopped: the controller keeps the correction of the first pass: 
    {kCalibStoppedFirstPass, "Калибровка прервана: в контроллере осталась поправка первого прохода: "},
    // pl: Nie ma ekranu: okno q385 potrzebuje wyświetlacza (DISPLAY lub WAYLAND_DISPLAY). Bez niego te same prace wykonuje q385ctl w wierszu poleceń, a q385 --screenshots KATALOG zapisuje obrazy ekranów.
    // en: No display: the q385 window needs one (DISPLAY or WAYLAND_DISPLAY). Without it, q385ctl does the same work on the command line, and q385 --screenshots DIRECTORY saves pictures of the screens.
    {kNoDisplay, "Нет экрана: окну q385 нужен дисплей (DISPLAY или WAYLAND_DISPLAY). Без него ту же работу выполняет q385ctl в командной строке, а q385 --screenshots КАТАЛОГ сохраняет снимки экранов."},
    // pl: Baza warsztatu nie zapisuje tej pracy ze sterownikiem: 
    // en: The workshop database is not recording this work with the controller: 
    {kWorkshopNotRecorded, "База мастерской не записывает эту работу с контроллером: "},
    // pl: Praca ze sterownikiem trwa dalej; wpisy zapisane w bazie wcześniej pozostają bez zmian. Zwolnij miejsce na dysku lub popraw uprawnienia albo wskaż inny plik bazy opcją --db.
    // en: Work with the controller goes on; the entries recorded earlier stay as they were. Free disk space or fix the permissions, or name another database file with --db.
    {kWorkshopNotRecordedWayOut, "Работа с контроллером продолжается; ранее записанные данные остаются без изменений. Освободите место на диске или исправьте права доступа либо укажите другой файл базы опцией --db."},
    // pl: Baza warsztatu była do końca pracy zajęta przez inny program, więc zdarzenia tej pracy ze sterownikiem nie zostały w niej zapisane: 
    // en: The workshop database was held by another program until the end of the work, so the events of this work with the controller were not recorded in it: 
    {kWorkshopBusyEventsLost, "База мастерской до конца работы была занята другой программой, поэтому события этой работы с контроллером в неё не записаны: "},
    // pl: Praca ze sterownikiem nie zależy od bazy. Zamknij inny program, który używa bazy warsztatu, zanim zaczniesz następną pracę.
    // en: The work with the controller does not depend on the database. Close the other program that uses the workshop database before you start the next work.
    {kWorkshopBusyEventsLostWayOut, "Работа с контроллером не зависит от базы. Закройте другую программу, использующую базу мастерской, прежде чем начинать следующую работу."},
    // pl: plik bazy lub jej katalog jest tylko do odczytu
    // en: the database file or its folder is read-only
    {kWorkshopReadOnly, "файл базы или его каталог доступен только для чтения"},
    // pl: brak miejsca na dysku
    // en: the disk is full
    {kWorkshopFull, "на диске нет места"},
    // pl: plik bazy jest uszkodzony
    // en: the database file is damaged
    {kWorkshopDamaged, "файл базы повреждён"},
    // pl: baza jest zajęta przez inny program
    // en: another program holds the database
    {kWorkshopBusy, "база занята другой программой"},
    // pl: nie można otworzyć pliku bazy
    // en: the database file cannot be opened
    {kWorkshopCannotOpen, "не удаётся открыть файл базы"},
    // pl: Plik bazy warsztatu był uszkodzony i został przeniesiony (nie usunięty) do: 
    // en: The workshop database file was damaged and has been moved (not deleted) to: 
    {kWorkshopMovedAside, "Файл базы мастерской был повреждён и перемещён (не удалён) в: "},
    // pl: Rozpoczęto nową bazę warsztatu; praca ze sterownikiem trwa dalej i jest w niej zapisywana.
    // en: A new workshop database was started; work with the controller goes on and is recorded in it.
    {kWorkshopNewStarted, "Создана новая база мастерской; работа с контроллером продолжается и записывается в неё."},
    // pl: Numer VIN musi mieć 17 znaków: cyfry i litery A–Z bez I, O i Q: 
    // en: A VIN has 17 characters: digits and the letters A–Z without I, O and Q: 
    {kVinInvalid, "VIN должен состоять из 17 знаков: цифры и буквы A–Z без I, O и Q: "},
    // pl: Podaj co najmniej jedną daną pojazdu: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    // en: Give at least one vehicle detail: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    {kVehicleNothingToSet, "Укажите хотя бы одно данное автомобиля: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone."},
    // pl: Zapisano pojazd sterownika: 
    // en: Vehicle of the controller saved: 
    {kVehicleSaved, "Автомобиль контроллера сохранён: "},
    // pl: Do tego sterownika nie przypisano pojazdu: 
    // en: No vehicle is attached to this controller: 
    {kVehicleNone, "К этому контроллеру не привязан автомобиль: "},
    // pl: Usunięto właściciela i telefon pojazdu sterownika: 
    // en: Owner and phone erased from the vehicle of controller: 
    {kVehicleForgotten, "Удалены владелец и телефон автомобиля контроллера: "},
    // pl: Żaden pojazd w bazie warsztatu nie pasuje do: 
    // en: No vehicle in the workshop database matches: 
    {kVehicleNoMatch, "Ни один автомобиль в базе мастерской не соответствует: "},
    // pl: Nie zapisano pojazdu w bazie warsztatu: 
    // en: The vehicle was not saved in the workshop database: 
    {kVehicleNotSaved, "Автомобиль не сохранён в базе мастерской: "},
    // pl: Brak wizyt w bazie warsztatu.
    // en: No visits in the workshop database.
    {kWorkshopNoVisits, "В базе мастерской нет визитов."},
    // pl: Baza warsztatu jeszcze nie istnieje: 
    // en: The workshop database does not exist yet: 
    {kWorkshopDbMissing, "База мастерской ещё не существует: "},
    // pl: Nie można odczytać bazy warsztatu: 
    // en: The workshop database cannot be read: 
    {kWorkshopDbUnreadable, "Не удаётся прочитать базу мастерской: "},
    // pl: Ta wizyta nie ma kopii ustawień w bazie warsztatu: 
    // en: This visit has no settings backup in the workshop database: 
    {kWorkshopVisitNoBackup, "У этого визита нет резервной копии настроек в базе мастерской: "},
    // pl: Baza warsztatu jest spójna: 
    // en: The workshop database is sound: 
    {kWorkshopCheckOk, "База мастерской в порядке: "},
    // pl: Baza warsztatu jest uszkodzona: 
    // en: The workshop database is damaged: 
    {kWorkshopCheckFailed, "База мастерской повреждена: "},
    // pl: Kopia bazy warsztatu zapisana: 
    // en: Copy of the workshop database written: 
    {kWorkshopCopied, "Копия базы мастерской записана: "},
    // pl: Nie można zapisać kopii bazy warsztatu; plik docelowy pozostał bez zmian: 
    // en: The copy of the workshop database cannot be written; the target file is unchanged: 
    {kWorkshopCopyFailed, "Не удаётся записать копию базы мастерской; целевой файл не изменён: "},
    // pl: Kopie ustawień w bazie warsztatu:
    // en: Settings backups in the workshop database:
    {kWorkshopBackupsHeader, "Резервные копии настроек в базе мастерской:"},
    // pl: Baza warsztatu nie ma ustawień tego sterownika z pełnego odczytu; podłącz sterownik i utwórz raport bez QUERY: 
    // en: The workshop database holds no settings of a full read of this controller; connect it and make the report without QUERY: 
    {kWorkshopNoSnapshot, "В базе мастерской нет настроек этого контроллера из полного чтения; подключите контроллер и создайте отчёт без QUERY: "},
    // pl: Nie sprawdzono bazy warsztatu: 
    // en: The workshop database was not checked: 
    {kWorkshopNotChecked, "База мастерской не проверена: "},
    // pl: trzyma ją inny program
    // en: another program holds it
    {kWorkshopHeldBy, "её занимает другая программа"},
    // pl: utworzyła ją nowsza wersja programu: schemat 
    // en: made by a newer version of the program: schema 
    {kWorkshopNewerSchema, "создана более новой версией программы: схема "},
    // pl: , ten program zna 
    // en: , this program knows 
    {kWorkshopSchemaKnown, ", эта программа знает "},
    // pl: to potok nazwany (FIFO), nie zwykły plik
    // en: a named pipe (FIFO), not a regular file
    {kWorkshopIsFifo, "именованный канал (FIFO), а не обычный файл"},
    // pl: to katalog, nie zwykły plik
    // en: a directory, not a regular file
    {kWorkshopIsDirectory, "каталог, а не обычный файл"},
    // pl: to plik urządzenia, nie zwykły plik
    // en: a device, not a regular file
    {kWorkshopIsDevice, "устройство, а не обычный файл"},
    // pl: to nie jest baza warsztatu (ani plik SQLite)
    // en: not a workshop database (not an SQLite file)
    {kWorkshopNotSqlite, "не база мастерской (не файл SQLite)"},
    // pl: to nie jest baza warsztatu (to plik SQLite innego programu)
    // en: not a workshop database (another program's SQLite file)
    {kWorkshopOtherSqlite, "не база мастерской (файл SQLite другой программы)"},
    // pl: to nie jest baza warsztatu (plik SQLite bez jej oznaczenia, którego nie da się odczytać)
    // en: not a workshop database (an SQLite file without its mark that cannot be read)
    {kWorkshopUnreadableSqlite, "не база мастерской (файл SQLite без её метки, который не удаётся прочитать)"},
    // pl: Praca ze sterownikiem trwa dalej. 
    // en: Work with the controller goes on. 
    {kWorkshopWorkGoesOn, "Работа с контроллером продолжается. "},
    // pl: Wpisy zapisane wcześniej pozostają bez zmian. Zamknij drugi program, który używa pliku bazy, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: The entries recorded earlier stay as they were. Close the other program that uses the database file, or wait until it has finished, and try again.
    {kWorkshopBusyAdvice, "Записи, сделанные ранее, остаются без изменений. Закройте другую программу, которая использует файл базы, или дождитесь её завершения и повторите попытку."},
    // pl: Plik pozostał bez zmian. Użyj nowszej wersji programu albo wskaż inny plik bazy opcją --db.
    // en: The file was left unchanged. Use the newer version of the program, or name another database file with --db.
    {kWorkshopNewerAdvice, "Файл оставлен без изменений. Используйте более новую версию программы или укажите другой файл базы опцией --db."},
    // pl: Plik pozostał bez zmian. Wskaż plik bazy warsztatu opcją --db albo przenieś ten plik w inne miejsce.
    // en: The file was left unchanged. Name the workshop database file with --db, or move this file out of the way.
    {kWorkshopNotOursAdvice, "Файл оставлен без изменений. Укажите файл базы мастерской опцией --db или переместите этот файл в другое место."},
    // pl: Popraw uprawnienia lub ścieżkę albo wskaż inny plik bazy opcją --db.
    // en: Fix the permissions or the path, or name another database file with --db.
    {kWorkshopCannotOpenAdvice, "Исправьте права доступа или путь либо укажите другой файл базы опцией --db."},
    // pl: Nie usuwaj tego pliku: odłóż go na bok i, jeśli ją masz, wstaw w jego miejsce kopię zrobioną wcześniej poleceniem workshop backup.
    // en: Do not delete this file: put it aside and, if you have one, put a copy made earlier with workshop backup in its place.
    {kWorkshopDamagedAdvice, "Не удаляйте этот файл: отложите его и, если она есть, поставьте на его место копию, сделанную ранее командой workshop backup."},
    // pl: Kopia ustawień z wizyty 
    // en: The settings backup of visit 
    {kBackupAltered, "Резервная копия настроек визита "},
    // pl:  zmieniła się od chwili zapisania: SHA-256 zapisany 
    // en:  has changed since it was kept: SHA-256 kept 
    {kBackupAlteredKept, " изменилась с момента сохранения: SHA-256 сохранённый "},
    // pl: , obecny 
    // en: , now 
    {kBackupAlteredNow, ", сейчас "},
    // pl: Nic nie wpisano do sterownika; wybierz inną kopię.
    // en: Nothing was written to the controller; choose another backup.
    {kBackupAlteredNothing, "В контроллер ничего не записано; выберите другую копию."},
    // pl: zmieniona
    // en: changed
    {kRestoreBackupAltered, "изменена"},
    // pl: Raport z montażu instalacji gazowej
    // en: Gas installation report
    {kReportTitle, "Отчёт о монтаже газового оборудования"},
    // pl: Zakład
    // en: Workshop
    {kReportWorkshop, "Мастерская"},
    // pl: Instalator
    // en: Installer
    {kReportInstaller, "Установщик"},
    // pl: Data raportu
    // en: Report date
    {kReportDate, "Дата отчёта"},
    // pl: Pojazd
    // en: Vehicle
    {kReportVehicle, "Автомобиль"},
    // pl: Nr rejestracyjny
    // en: Registration plate
    {kReportPlate, "Госномер"},
    // pl: Numer VIN
    // en: VIN number
    {kReportVin, "Номер VIN"},
    // pl: Marka i model
    // en: Make and model
    {kReportMakeModel, "Марка и модель"},
    // pl: Silnik [cm3]
    // en: Engine [cm3]
    {kReportEngine, "Двигатель [cm3]"},
    // pl: Rok produkcji
    // en: Year
    {kReportYear, "Год выпуска"},
    // pl: Przebieg [km]
    // en: Odometer [km]
    {kReportOdometer, "Пробег [km]"},
    // pl: Właściciel
    // en: Owner
    {kReportOwner, "Владелец"},
    // pl: Telefon
    // en: Phone
    {kReportPhone, "Телефон"},
    // pl: Sterownik
    // en: Controller
    {kReportController, "Контроллер"},
    // pl: Dane montażowe
    // en: Installation data
    {kReportInstallation, "Данные монтажа"},
    // pl: Data montażu instalacji
    // en: Installation date
    {kReportMountDate, "Дата монтажа"},
    // pl: Montował
    // en: Installed by
    {kReportMountName, "Монтаж выполнил"},
    // pl: Dysze wtryskiwaczy gazowych [mm]
    // en: Gas injector nozzles [mm]
    {kReportInjectorSize, "Калибровка газовых форсунок [mm]"},
    // pl: Pojemność skokowa [cm3]
    // en: Engine capacity [cm3]
    {kReportEngineCapacity, "Объём двигателя [cm3]"},
    // pl: Ustawienia główne
    // en: Main settings
    {kReportMainSettings, "Основные настройки"},
    // pl: Poprawki i kalibracja
    // en: Corrections and calibration
    {kReportCorrections, "Поправки и калибровка"},
    // pl: Ostatnia kalibracja
    // en: Last calibration
    {kReportLastCalibration, "Последняя калибровка"},
    // pl: brak danych
    // en: not known
    {kReportNotKnown, "нет данных"},
    // pl: Mapa wtrysku [%]
    // en: Injection map [%]
    {kReportMap, "Карта впрыска [%]"},
    // pl: Obroty silnika [obr/min]
    // en: Engine speed [rpm]
    {kReportAxisRpm, "Обороты двигателя [об/мин]"},
    // pl: Czas wtrysku benzyny [ms]
    // en: Petrol injection time [ms]
    {kReportAxisPetrol, "Время впрыска бензина [ms]"},
    // pl: Błędy przy ostatnim odczycie
    // en: Errors at the last read
    {kReportErrors, "Ошибки при последнем чтении"},
    // pl: Nie odczytano
    // en: Not read
    {kReportErrorsNotRead, "Не считаны"},
    // pl: Przerwana praca przy sterowniku
    // en: Interrupted work on the controller
    {kReportUnfinished, "Прерванная работа с контроллером"},
    // pl: rozpoczęto i nie zakończono; odczytaj sterownik i powtórz tę pracę
    // en: started and not finished; read the controller and do this work again
    {kReportUnfinishedLine, "начато и не завершено; считайте контроллер и повторите эту работу"},
    // pl: Następny przegląd instalacji
    // en: Next inspection of the installation
    {kReportNextInspection, "Следующее ТО установки"},
    // pl: h jazdy na LPG
    // en: h of driving on LPG
    {kReportHoursOnGas, "ч езды на LPG"},
    // pl: Podpis instalatora
    // en: Installer's signature
    {kReportSignature, "Подпись установщика"},
    // pl: Nie można zapisać raportu: 
    // en: The report cannot be written: 
    {kReportWriteFailed, "Не удалось записать отчёт: "},
    // pl: Plik raportu nie został utworzony ani zmieniony; sprawdź katalog i wolne miejsce, a potem utwórz raport ponownie.
    // en: The report file was neither created nor changed; check the directory and the free space, then make the report again.
    {kReportFileUnchanged, "Файл отчёта не создан и не изменён; проверьте каталог и свободное место, затем создайте отчёт снова."},
    // pl: Raport zapisuje się do pliku .pdf lub .html: 
    // en: The report is written to a .pdf or .html file: 
    {kReportBadExtension, "Отчёт записывается в файл .pdf или .html: "},
    // pl: Raport zapisanego pojazdu wymaga bazy danych warsztatu, której ta wersja programu nie ma; nic nie zostało zapisane. Bez QUERY raport powstaje dla podłączonego sterownika.
    // en: A report of a stored vehicle needs the workshop database, which this version of the program does not have; nothing was written. Without QUERY the report is made for the connected controller.
    {kReportNeedsDatabase, "Для отчёта по сохранённому автомобилю нужна база данных мастерской, которой нет в этой версии программы; ничего не записано. Без QUERY отчёт создаётся для подключённого контроллера."},
    {kEditMenu, "Правка"},
    {kUndo, "Отменить"},
    {kRedo, "Повторить"},
    {kUndoNeedsLink, "Для отмены и повтора изменений нужно подключение к контроллеру. Ничего не изменено; подключитесь и попробуйте снова."},
    {kUndoMapFailed, "Контроллер не принял восстанавливаемые значения карты впрыска. На экране показано то, что хранит контроллер; попробуйте снова."},
    {kUndoCurveFailed, "Контроллер не принял восстанавливаемые коррекции по времени впрыска. На экране показано то, что хранит контроллер; попробуйте снова."},
    // pl: T. LPG [°C]
    // en: LPG temp. [°C]
    {kGasTempDialCelsius, "Темп. LPG [°C]"},
    // pl: Praca na LPG
    // en: Running on LPG
    {kChartGasBand, "Работа на LPG"},
    // pl: Skala słupków:
    // en: Bar scale:
    {kBarScaleLabel, "Шкала столбцов:"},
    // pl: dopasowana
    // en: fitted
    {kBarScaleFitted, "по значениям"},
    // pl: Obroty [rpm]
    // en: Engine speed [rpm]
    {kMapSpeedAxis, "Обороты [rpm]"},
    // pl: Czas wtrysku benzyny [ms]
    // pl: mniej gazu
    // en: less gas
    {kMapLessGas, "меньше газа"},
    // pl: więcej gazu
    // en: more gas
    {kMapMoreGas, "больше газа"},
    // pl: Punkty w pasmach obciążenia (benzyna / LPG); zielone: dość do obliczenia
    // en: Points per load band (petrol / LPG); green: enough to compute
    {kMapCreateBandPoints, "Точки по диапазонам нагрузки (бензин / LPG); зелёные: достаточно для расчёта"},
    // pl: Kliknij, aby zobaczyć kody błędów sterownika
    // en: Click to see the controller's error codes
    {kOpenErrorCodesTip, "Нажмите, чтобы увидеть коды ошибок контроллера"},
    // pl: Wygląd
    // en: Appearance
    {kThemeMenu, "Оформление"},
    // pl: Jak pulpit
    // en: As the desktop
    {kThemeDesktop, "Как на рабочем столе"},
    // pl: Jasny
    // en: Light
    {kThemeLight, "Светлое"},
    // pl: Ciemny
    // en: Dark
    {kThemeDark, "Тёмное"},
    // pl: Jednostka: 
    // en: Unit: 
    {kTipUnit, "Единица: "},
    // pl: Zakres: 
    // en: Range: 
    {kTipRange, "Диапазон: "},
    // pl: , krok 
    // en: , step 
    {kTipStep, ", шаг "},
    // pl: Do wyboru: 
    // en: Choices: 
    {kTipChoices, "Варианты: "},
    // pl: Zaznaczone: włączone, puste: wyłączone
    // en: Ticked: on, clear: off
    {kTipCheckBox, "Отмечено: включено, пусто: выключено"},
    // pl: obr/min
    // en: rpm
    {kUnitRpm, "об/мин"},
    // pl: sek
    // en: s
    {kUnitSecond, "сек"},
    // The workshop screen and the vehicle dialog
    // pl: Warsztat
    // en: Workshop
    {kWsScreen, "Мастерская"},
    // pl: Szukaj (nr rejestracyjny, VIN, numer seryjny, właściciel):
    // en: Search (plate, VIN, serial number, owner):
    {kWsSearchLabel, "Поиск (госномер, VIN, серийный номер, владелец):"},
    // pl: Ostatnia wizyta
    // en: Last visit
    {kWsColLastVisit, "Последний визит"},
    // pl: Data wizyty
    // en: Visit date
    {kWsColDate, "Дата визита"},
    // pl: Program
    // en: Program
    {kWsColProgram, "Программа"},
    // pl: Wersja oprogramowania
    // en: Firmware version
    {kWsColFirmware, "Версия прошивки"},
    // pl: Zdarzenia
    // en: Events
    {kWsColEvents, "События"},
    // pl: Godzina
    // en: Time
    {kWsColTime, "Время"},
    // pl: Rodzaj
    // en: Kind
    {kWsColKind, "Тип"},
    // pl: Wynik
    // en: Result
    {kWsColResult, "Результат"},
    // pl: Szczegóły
    // en: Details
    {kWsColDetail, "Подробности"},
    // pl: nieudane
    // en: failed
    {kWsResultFailed, "ошибка"},
    // pl: nieudane: 
    // en: failed: 
    {kWsFailedCount, "с ошибкой: "},
    // pl: nie dokończono
    // en: not finished
    {kWsResultUnfinished, "не завершено"},
    // pl: nie dokończone: 
    // en: not finished: 
    {kWsUnfinishedCount, "не завершено: "},
    // pl: odczyt
    // en: read
    {kWsKindRead, "чтение"},
    // pl: zapis
    // en: write
    {kWsKindWrite, "запись"},
    // pl: kopia ustawień
    // en: settings backup
    {kWsKindBackup, "резервная копия настроек"},
    // pl: kalibracja
    // en: calibration
    {kWsKindCalibration, "калибровка"},
    // pl: mapa wtrysku
    // en: injection map
    {kWsKindMap, "карта впрыска"},
    // pl: korekty
    // en: corrections
    {kWsKindCorrections, "коррекции"},
    // pl: kody błędów
    // en: error codes
    {kWsKindErrors, "коды ошибок"},
    // pl: kasowanie błędów
    // en: errors cleared
    {kWsKindErrorsCleared, "сброс ошибок"},
    // pl: aktualizacja oprogramowania
    // en: firmware update
    {kWsKindFirmware, "обновление прошивки"},
    // pl: ustawienia fabryczne
    // en: factory settings
    {kWsKindFactoryReset, "заводские настройки"},
    // pl: przegląd
    // en: inspection
    {kWsKindInspection, "техосмотр"},
    // pl: dane montażowe
    // en: installation data
    {kWsKindInstallation, "данные установки"},
    // pl: trwa
    // en: in progress
    {kWsVisitGoingOn, "идёт"},
    // pl: Nic nie znaleziono.
    // en: Nothing found.
    {kWsNothingFound, "Ничего не найдено."},
    // pl: Baza warsztatu jest jeszcze pusta: powstaje przy pierwszym połączeniu ze sterownikiem. Plik: 
    // en: The workshop database is still empty: it is created at the first connection to a controller. File: 
    {kWsNoDatabase, "База мастерской пока пуста: она создаётся при первом подключении к контроллеру. Файл: "},
    // pl: Nie można odczytać bazy warsztatu; praca ze sterownikiem trwa bez niej: 
    // en: The workshop database cannot be read; work with the controller goes on without it: 
    {kWsCannotOpen, "Не удаётся прочитать базу мастерской; работа с контроллером продолжается без неё: "},
    // pl: Program nie prowadzi bazy warsztatu (tryb demonstracyjny lub brak pliku bazy).
    // en: The program keeps no workshop database (demonstration mode or no database file).
    {kWsNoRecord, "Программа не ведёт базу мастерской (демонстрационный режим или нет файла базы)."},
    // pl: Przywróć kopię z tej wizyty
    // en: Restore this visit's backup
    {kWsRestoreButton, "Восстановить копию этого визита"},
    // pl: Raport...
    // en: Report...
    {kWsReportButton, "Отчёт..."},
    // pl: Pojazd...
    // en: Vehicle...
    {kWsVehicleButton, "Автомобиль..."},
    // pl: Zapomnij właściciela
    // en: Forget the owner
    {kWsForgetButton, "Забыть владельца"},
    // pl: Przy tej wizycie nie zachowano kopii ustawień; wybierz wizytę z zapisem (w kolumnie zdarzeń: kopia ustawień).
    // en: No settings backup was kept with this visit; choose a visit with a write (events column: settings backup).
    {kWsNoBackup, "При этом визите резервная копия настроек не сохранялась; выберите визит с записью (в столбце событий: резервная копия настроек)."},
    // pl: Uwaga: kopia pochodzi z innego sterownika, o numerze seryjnym 
    // en: Note: the backup comes from another controller, serial number 
    {kWsOtherController, "Внимание: копия сделана с другого контроллера, серийный номер "},
    // pl: Wpisywanie kopii ustawień z bazy warsztatu...
    // en: Writing the backup from the workshop database...
    {kWsRestoreWait, "Запись копии из базы мастерской..."},
    // pl: Sterownik ma teraz ustawienia z kopii.
    // en: The controller now holds the backup's settings.
    {kWsRestoreHolds, "Контроллер теперь содержит настройки из копии."},
    // pl: Sterownik przechowuje inne wartości niż kopia w ustawieniach: 
    // en: The controller holds values other than the backup's in these settings: 
    {kWsRestoreDiffers, "Контроллер содержит значения, отличные от копии, в настройках: "},
    // pl: Nie udało się odczytać ustawień ze sterownika po zapisie; sprawdź połączenie i odczytaj je ponownie: 
    // en: The settings could not be read from the controller after the write; check the connection and read them again: 
    {kWsRestoreNotRead, "Не удалось прочитать настройки из контроллера после записи; проверьте соединение и прочитайте их снова: "},
    // pl: Nie można przygotować kopii do zapisu (plik tymczasowy); nic nie zapisano: 
    // en: The backup cannot be prepared for writing (temporary file); nothing was written: 
    {kWsTempFileFailed, "Не удаётся подготовить копию к записи (временный файл); ничего не записано: "},
    // pl: Zapomnieć nazwisko i telefon właściciela pojazdu? Wizyty pozostaną zapisane przy numerze seryjnym sterownika: 
    // en: Forget the name and phone of the vehicle's owner? The visits stay recorded under the controller's serial number: 
    {kWsForgetQuestion, "Забыть имя и телефон владельца автомобиля? Визиты останутся записанными по серийному номеру контроллера: "},
    // pl: Tego sterownika nie ma jeszcze w bazie warsztatu; połącz się z nim, a zostanie zapisany: 
    // en: This controller is not in the workshop database yet; connect to it and it will be recorded: 
    {kWsControllerNotRecorded, "Этого контроллера ещё нет в базе мастерской; подключитесь к нему, и он будет записан: "},
    // pl: Nr rejestracyjny:
    // en: Plate:
    {kWsPlateLabel, "Госномер:"},
    // pl: VIN:
    // en: VIN:
    {kWsVinLabel, "VIN:"},
    // pl: Marka:
    // en: Make:
    {kWsMakeLabel, "Марка:"},
    // pl: Model:
    // en: Model:
    {kWsModelLabel, "Модель:"},
    // pl: Pojemność silnika (cm3):
    // en: Engine capacity (cm3):
    {kWsEngineLabel, "Объём двигателя (cm3):"},
    // pl: Rok produkcji:
    // en: Year of manufacture:
    {kWsYearLabel, "Год выпуска:"},
    // pl: Przebieg (km):
    // en: Odometer (km):
    {kWsOdometerLabel, "Пробег (km):"},
    // pl: Właściciel:
    // en: Owner:
    {kWsOwnerLabel, "Владелец:"},
    // pl: Telefon:
    // en: Phone:
    {kWsPhoneLabel, "Телефон:"},
    // pl: VIN to 17 znaków: cyfry i litery A-Z bez I, O i Q. Popraw: 
    // en: A VIN is 17 characters: digits and letters A-Z without I, O and Q. Correct: 
    {kWsBadVin, "VIN состоит из 17 знаков: цифры и буквы A-Z без I, O и Q. Исправьте: "},
    // pl: Wpisz liczbę całkowitą w zakresie 
    // en: Enter a whole number in the range 
    {kWsBadNumber, "Введите целое число в диапазоне "},
    // pl: Pojazd: 
    // en: Vehicle: 
    {kWsVehicleOf, "Автомобиль: "},
    // pl: nie przypisano
    // en: not assigned
    {kWsNoVehicle, "не назначен"},
    // pl: Drukuj...
    // en: Print...
    {kWsPrintButton, "Печать..."},
    // pl: Zapisz raport (PDF/HTML)...
    // en: Save the report (PDF/HTML)...
    {kWsSaveReportButton, "Сохранить отчёт (PDF/HTML)..."},
    // pl: Raport PDF (*.pdf)|*.pdf|Raport HTML (*.html)|*.html|
    // en: PDF report (*.pdf)|*.pdf|HTML report (*.html)|*.html|
    {kWsReportFilter, "Отчёт PDF (*.pdf)|*.pdf|Отчёт HTML (*.html)|*.html|"},
    // pl: Przy tej wizycie nie odczytano wszystkich ustawień sterownika, więc nie ma z czego zrobić raportu; wybierz inną wizytę: 
    // en: Not all of the controller's settings were read in this visit, so there is nothing to make a report from; choose another visit: 
    {kWsNoSnapshot, "При этом визите не были прочитаны все настройки контроллера, поэтому отчёт составить не из чего; выберите другой визит: "},
    // pl: Zapisano raport: 
    // en: Report saved: 
    {kWsReportSaved, "Отчёт сохранён: "},
    // Honest progress: auto-calibration stages and summary, installation data, password, service buttons
    // pl: Przygotowanie
    // en: Preparation
    {kCalibStagePrepare, "Подготовка"},
    // pl: Ciśnienie odniesienia, praca na benzynie
    // en: Pressure reference, running on petrol
    {kCalibStagePressurePetrol, "Опорное давление, работа на бензине"},
    // pl: Ciśnienie na LPG
    // en: Pressure on LPG
    {kCalibStagePressureGas, "Давление на LPG"},
    // pl: Benzyna, przebieg %1 z %2
    // en: Petrol, pass %1 of %2
    {kCalibStagePassPetrol, "Бензин, проход %1 из %2"},
    // pl: LPG, przebieg %1 z %2
    // en: LPG, pass %1 of %2
    {kCalibStagePassGas, "LPG, проход %1 из %2"},
    // pl: Wynik
    // pl: ustawienia sterownika
    // en: controller settings
    {kCalibStepSettings, "настройки контроллера"},
    // pl: przełączanie paliwa
    // en: switching fuel
    {kCalibStepSwitch, "переключение топлива"},
    // pl: stabilizacja obrotów
    // en: engine settling
    {kCalibStepSettle, "стабилизация оборотов"},
    // pl: pomiar
    // en: measuring
    {kCalibStepMeasure, "измерение"},
    // pl: pozostało ok. %1
    // en: about %1 left
    {kCalibTimeLeft, "осталось около %1"},
    // pl: Autokalibracja nie została dokończona.
    // en: Auto-calibration did not complete.
    {kCalibNotFinished, "Автокалибровка не завершена."},
    // pl: Poprawka zapisana do wszystkich cylindrów: %1 ms
    // en: Correction written to all cylinders: %1 ms
    {kCalibSummaryWritten, "Коррекция записана для всех цилиндров: %1 ms"},
    // pl: Sterownik ma poprawkę z pierwszego przebiegu: %1 ms
    // en: The controller holds the first pass's correction: %1 ms
    {kCalibSummaryFirstPassKept, "В контроллере осталась коррекция первого прохода: %1 ms"},
    // pl: Poprawka w sterowniku: %1 ms
    // en: Correction in the controller: %1 ms
    {kCalibSummaryUnchanged, "Коррекция в контроллере: %1 ms"},
    // pl: Ciśnienie odniesienia: %1 kPa, ciśnienie przełączenia: %2 kPa
    // en: Pressure reference: %1 kPa, switch-over pressure: %2 kPa
    {kCalibSummaryPressure, "Опорное давление: %1 kPa, давление переключения: %2 kPa"},
    // pl: Czas wtrysku benzyny: na benzynie / na LPG / różnica
    // en: Petrol injection time: on petrol / on LPG / difference
    {kCalibSummaryTimes, "Время впрыска бензина: на бензине / на LPG / разница"},
    // pl: Przebieg %1: %2 / %3 / %4 ms
    // en: Pass %1: %2 / %3 / %4 ms
    {kCalibSummaryPass, "Проход %1: %2 / %3 / %4 ms"},
    // pl:  (odrzucona jako odstająca)
    // en:  (dropped as an outlier)
    {kCalibSummaryDropped, " (отброшена как выброс)"},
    // pl: Skasować dane montażowe zapisane w sterowniku (zakład montujący, data montażu, rozmiar wtryskiwaczy, pojemność silnika)? Tego nie można cofnąć.
    // en: Clear the installation data stored in the controller (installer, installation date, injector size, engine capacity)? This cannot be undone.
    {kMountDataClearQuestion, "Стереть данные установки, записанные в контроллере (установщик, дата установки, размер форсунок, объём двигателя)? Это нельзя отменить."},
    // pl: Dane montażowe zostały skasowane w sterowniku.
    // en: The installation data has been cleared in the controller.
    {kMountDataCleared, "Данные установки стёрты в контроллере."},
    // pl: Wielkość liter ma znaczenie. Wpisz hasło ponownie albo zamknij okno.
    // en: Upper and lower case matter. Type the password again or close the window.
    {kWrongPasswordTryAgain, "Регистр букв имеет значение. Введите пароль ещё раз или закройте окно."},
    // pl: Silnik pracuje teraz na benzynie.
    // en: The engine is running on petrol now.
    {kServiceOnPetrolNow, "Двигатель сейчас работает на бензине."},
    // pl: Sterownik nie podaje teraz pracy na LPG (silnik stoi albo brak danych na żywo).
    // en: The controller does not report running on LPG now (the engine is stopped or there are no live values).
    {kServiceFuelUnknown, "Контроллер сейчас не сообщает о работе на LPG (двигатель стоит или нет текущих данных)."},
    // pl: Nic nie zostało wysłane do sterownika.
    // en: Nothing was sent to the controller.
    {kServiceNothingSent, "В контроллер ничего не отправлено."},
    // Outside texts shown safely, honest outputs after a cut line, the password entry
    // pl: Dane pojazdu nie mogą zawierać znaków sterujących (tabulator, koniec wiersza, ESC, DEL); nic nie zostało zapisane: 
    // en: Vehicle details must not contain control characters (tab, line end, ESC, DEL); nothing was saved: 
    {kVehicleControlBytes, "Данные автомобиля не могут содержать управляющие символы (табуляция, конец строки, ESC, DEL); ничего не сохранено: "},
    // pl: Sterownik nie potwierdził zmiany obszaru mapy: nie wiadomo, czy ją otrzymał.
    // en: The controller did not confirm the change of the map region: it is not known whether it received it.
    {kMapCutRegionUnconfirmed, "Контроллер не подтвердил изменение области карты: неизвестно, получил ли он его."},
    // pl: Sterownik przyjął zmianę obszaru mapy, ale nie potwierdził jej zatwierdzenia: nie wiadomo, czy działa już zmieniona mapa.
    // en: The controller took the change of the map region but did not confirm committing it: it is not known whether the changed map is in effect.
    {kMapCutCommitUnconfirmed, "Контроллер принял изменение области карты, но не подтвердил его применение: неизвестно, действует ли уже изменённая карта."},
    // pl: Gdy sterownik znów odpowiada, sprawdź mapę poleceniem q385ctl map show. Nie powtarzaj od razu add ani sub: jeśli sterownik przyjął zmianę, zostałaby dodana dwa razy; set, clear i cell można bezpiecznie powtórzyć.
    // en: When the controller answers again, check the map with q385ctl map show. Do not repeat add or sub straight away: if the controller took the change, it would be added twice; set, clear and cell can safely be repeated.
    {kMapCutWayOut, "Когда контроллер снова ответит, проверьте карту командой q385ctl map show. Не повторяйте сразу add или sub: если контроллер принял изменение, оно будет добавлено дважды; set, clear и cell можно безопасно повторить."},
    // pl: Krzywa korekt została wysłana do sterownika, ale nie udało się jej odczytać z powrotem; sprawdź połączenie i wyświetl ją ponownie (q385ctl corrections show).
    // en: The correction curve was sent to the controller, but it could not be read back; check the connection and show it again (q385ctl corrections show).
    {kCorrectionsNotReadBack, "Кривая коррекций отправлена в контроллер, но прочитать её обратно не удалось; проверьте соединение и выведите её снова (q385ctl corrections show)."},
    // pl: Wpisane hasło jest dłuższe niż 64 znaki, więc nie może być prawidłowe; nie zostało sprawdzone.
    // en: The password typed is longer than 64 characters, so it cannot be right; it was not checked.
    {kPasswordEntryTooLong, "Введённый пароль длиннее 64 символов, поэтому он не может быть верным; он не проверялся."},
    // pl: Po pięciu błędnych hasłach z rzędu każda następna próba czeka dłużej: sprawdzenie za %1 s.
    // en: After five wrong passwords in a row each further try waits longer: the check in %1 s.
    {kPasswordCheckDelayed, "После пяти неверных паролей подряд каждая следующая попытка ждёт дольше: проверка через %1 с."},
    // pl: Plik nie zawiera %1: pozostawiono wartości, które ma sterownik.
    // en: The file holds no %1: kept what the controller has.
    {kSettingsFileKeptController, "В файле нет %1: оставлено то, что есть в контроллере."},
    // pl: błąd pamięci sterownika (EEPROM): %1
    // en: controller memory fault (EEPROM): %1
    {kControllerMemoryFault, "ошибка памяти контроллера (EEPROM): %1"},
    // pl: AUTO
    // en: AUTO
    {kFuelAuto, "АВТО"},
    // pl: AUTO, teraz %1
    // en: AUTO, now %1
    {kFuelAutoInUse, "АВТО, сейчас %1"},
    // pl: Oprogramowanie sterownika w wersji %1 nie ma danych montażowych (mają je wersje od 2.0).
    // en: Firmware %1 of the controller has no installation data (firmware 2.0 and later keep them).
    {kFirmwareHasNoMountData, "Прошивка контроллера версии %1 не имеет данных об установке (они есть в прошивках начиная с 2.0)."},
    // pl: Nie udało się odczytać czasów pracy ze sterownika: plik ma czasy odczytane wcześniej (0, gdy nie odczytano żadnych). Zapisz ustawienia ponownie, aby je mieć.
    // en: The working times could not be read from the controller: the file holds those read before (0 when none were read). Save the settings again to have them.
    {kWorkTimesNotReadForFile, "Не удалось прочитать время работы из контроллера: в файле время, прочитанное ранее (0, если ничего не было прочитано). Сохраните настройки ещё раз, чтобы получить его."},
};

constexpr SControlText kControls[] = {
    // CMainMenuTexts
    // pl: Plik
    // en: File
    {T::MainMenu, MainMenuId::kFileMenu, "Файл"},
    // pl: Język
    // en: Language
    {T::MainMenu, MainMenuId::kLanguageMenu, "Язык"},
    // pl: Dokumentacja
    // en: Documentation
    {T::MainMenu, MainMenuId::kDocumentationMenu, "Документация"},
    // pl: O programie
    // en: About
    {T::MainMenu, MainMenuId::kAboutMenu, "О программе"},
    // pl: Wczytaj ustawienia z pliku...
    // en: Load settings from file...
    {T::MainMenu, MainMenuId::kLoadSettings, "Загрузить настройки из файла..."},
    // pl: Zapisz ustawienia do pliku...
    // en: Save settings to file...
    {T::MainMenu, MainMenuId::kSaveSettings, "Сохранить настройки в файл..."},
    // pl: Wyjście
    // en: Exit
    {T::MainMenu, MainMenuId::kExit, "Выход"},
    // pl: Polski
    // en: Polish
    {T::MainMenu, MainMenuId::kPolish, "Польский"},
    // pl: Rosyjski
    // en: Russian
    {T::MainMenu, MainMenuId::kRussian, "Русский"},
    // pl: Angielski
    // en: English
    {T::MainMenu, MainMenuId::kEnglish, "Английский"},
    // pl: Niemiecki
    // en: German
    {T::MainMenu, MainMenuId::kGerman, "Немецкий"},
    // pl: Włoski
    // en: Italian
    {T::MainMenu, MainMenuId::kItalian, "Итальянский"},
    // pl: Tajski
    // en: Thai
    {T::MainMenu, MainMenuId::kThai, "Тайский"},
    // pl: Turecki
    // en: Turkish
    {T::MainMenu, MainMenuId::kTurkish, "Турецкий"},
    // pl: Hiszpański
    // en: Spanish
    {T::MainMenu, MainMenuId::kSpanish, "Испанский"},
    // pl: Portugalski
    // en: Portuguese
    {T::MainMenu, MainMenuId::kPortuguese, "Португальский"},
    // pl: Chiński
    // en: Chinese
    {T::MainMenu, MainMenuId::kChinese, "Китайский"},
    // pl: Dokumentacja...
    // en: Documentation...
    {T::MainMenu, MainMenuId::kDocumentation, "Документация..."},
    // pl: O programie...
    // en: About...
    {T::MainMenu, MainMenuId::kAbout, "О программе..."},
    // pl: Ustawienia
    // en: Settings
    {T::MainMenu, MainMenuId::kToolSettings, "Настройки"},
    // pl: Wyświetlacz
    // en: Display
    {T::MainMenu, MainMenuId::kToolDisplay, "Дисплей"},
    // pl: Autokalibracja
    // en: Auto-calibration
    {T::MainMenu, MainMenuId::kToolAutoSetup, "Автокалибровка"},
    // pl: Tworzenie mapy
    // en: Map creation
    {T::MainMenu, MainMenuId::kToolMapCreate, "Создание карты"},
    // pl: Poprawki
    // en: Corrections
    {T::MainMenu, MainMenuId::kToolCorrections, "Коррекции"},
    // pl: Korekta mapy
    // en: Map correction
    {T::MainMenu, MainMenuId::kToolMapCorrection, "Коррекция карты"},
    // pl: Czujnik poziomu
    // en: Level sender
    {T::MainMenu, MainMenuId::kToolFuelSensor, "Датчик уровня"},
    // pl: Kody błędów
    // en: Error codes
    {T::MainMenu, MainMenuId::kToolErrorCodes, "Коды ошибок"},
    // pl: Serwis
    // en: Service tools
    {T::MainMenu, MainMenuId::kToolService, "Сервис"},
    // pl: Informacje
    // en: Information
    {T::MainMenu, MainMenuId::kToolDeviceInfo, "Информация"},
    // pl: Ustawienia fabryczne
    // en: Factory settings
    {T::MainMenu, MainMenuId::kToolFactorySettings, "Заводские настройки"},

    // CLPGBarTexts
    // pl: Błąd komunikacji
    // en: Communication error
    {T::LPGBar, LPGBarId::kLinkStatus, "Ошибка связи"},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kFuelState, "БЕНЗИН"},
    // pl: BŁĄD
    // en: FAULT
    {T::LPGBar, LPGBarId::kDeviceFault, "ОШИБКА"},
    // pl: Czas benz.
    // en: Petrol time
    {T::LPGBar, LPGBarId::kPetrolTimeCaption, "Время бенз."},
    // pl: Czas LPG
    // en: LPG time
    {T::LPGBar, LPGBarId::kLpgTimeCaption, "Время LPG"},
    // pl: RPM
    // en: RPM
    {T::LPGBar, LPGBarId::kRpmCaption, "RPM"},
    // pl: Ciśnienie
    // en: Pressure
    {T::LPGBar, LPGBarId::kPressureCaption, "Давление"},
    // pl: T. gazu
    // en: Gas temp.
    {T::LPGBar, LPGBarId::kGasTempCaption, "Т. газа"},
    // pl: T. reduktora
    // en: Reducer temp.
    {T::LPGBar, LPGBarId::kReducerTempCaption, "Т. редуктора"},
    // pl: Napięcie
    // en: Voltage
    {T::LPGBar, LPGBarId::kVoltageCaption, "Напряжение"},
    // pl: Podciśnienie
    // en: Vacuum
    {T::LPGBar, LPGBarId::kVacuumCaption, "Разрежение"},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kPetrolButton, "БЕНЗИН"},
    // pl: AUTOMAT
    // en: AUTO
    {T::LPGBar, LPGBarId::kAutoButton, "АВТО"},
    // pl: LPG
    // en: LPG
    {T::LPGBar, LPGBarId::kLpgButton, "LPG"},

    // CSettingsTexts
    // pl: Typ paliwa
    // en: Fuel type
    {T::Settings, SettingsId::kFuelType, "Тип топлива"},
    // pl: Obroty przełączania
    // en: Changeover RPM
    {T::Settings, SettingsId::kSwitchRpm, "Обороты переключения"},
    // pl: Sygnał obrotów
    // en: RPM signal
    {T::Settings, SettingsId::kRpmSignal, "Сигнал оборотов"},
    // pl: Temperatura przełączania [°C]
    // en: Changeover temperature [°C]
    {T::Settings, SettingsId::kSwitchTemperature, "Температура переключения [°C]"},
    // pl: Opóżnienie przełączania [sek]
    // en: Changeover delay [s]
    {T::Settings, SettingsId::kSwitchDelay, "Задержка переключения [сек]"},
    // pl: Sekwencyjne przełączanie cylindrów [sek]
    // en: Sequential cylinder changeover [s]
    {T::Settings, SettingsId::kSequentialSwitch, "Поочерёдное переключение цилиндров [сек]"},
    // pl: Ciśnienie przełączania na benzynę [kPa]
    // en: Pressure for changeover to petrol [kPa]
    {T::Settings, SettingsId::kPetrolSwitchPressure, "Давление переключения на бензин [kPa]"},
    // pl: Wtryskiwacze LPG
    // en: LPG injectors
    {T::Settings, SettingsId::kLpgInjectors, "Форсунки LPG"},
    // pl: Rozgrzewanie wtryskiwaczy LPG
    // en: LPG injector warm-up
    {T::Settings, SettingsId::kInjectorWarming, "Прогрев форсунок LPG"},
    // pl: Czas rozgrzewania wtryskiwaczy [sek]
    // en: Injector warm-up time [s]
    {T::Settings, SettingsId::kWarmingTime, "Время прогрева форсунок [сек]"},
    // pl: Typ czujnika ciśnienia
    // en: Pressure sensor type
    {T::Settings, SettingsId::kPressureSensorType, "Тип датчика давления"},
    // pl: Cz. temp. reduktora
    // en: Reducer temp. sensor
    {T::Settings, SettingsId::kReducerTempSensor, "Датч. темп. редуктора"},
    // pl: Cz. temp. gazu
    // en: Gas temp. sensor
    {T::Settings, SettingsId::kGasTempSensor, "Датч. темп. газа"},
    // pl: Sygnalizacja buzera
    // en: Buzzer signalling
    {T::Settings, SettingsId::kBuzzer, "Сигнализация зуммера"},
    // pl: Typ sondy Lambda
    // en: Lambda sensor type
    {T::Settings, SettingsId::kLambdaType, "Тип лямбда-зонда"},
    // pl: Ciśnienie reduktora [kPa]
    // en: Reducer pressure [kPa]
    {T::Settings, SettingsId::kReducerPressure, "Давление редуктора [kPa]"},
    // pl: Uśrednianie ciśnienia [sek]
    // en: Pressure averaging [s]
    {T::Settings, SettingsId::kPressureAveraging, "Усреднение давления [сек]"},
    // pl: Minimalny czas wtrysku LPG [ms]
    // en: Minimum LPG injection time [ms]
    {T::Settings, SettingsId::kMinLpgTime, "Мин. время впрыска LPG [ms]"},
    // pl: Ignorowanie impulsów benzynowych poniżej  [ms]
    // en: Ignore petrol pulses shorter than [ms]
    {T::Settings, SettingsId::kIgnorePetrolPulses, "Игнорирование импульсов бензина менее [ms]"},
    // pl: Typ sterowania wtrysku benzynowego
    // en: Petrol injection mode
    {T::Settings, SettingsId::kPetrolInjectionMode, "Тип управления впрыском бензина"},
    // pl: Wtryskiwacze benzynowe załączane sygnałem +12 V
    // en: Petrol injectors switched by +12 V
    {T::Settings, SettingsId::kPetrolInjectors12V, "Бензиновые форсунки управляются сигналом +12 V"},
    // pl: Obsługa wtrysku ciągłego benzyny
    // en: Continuous petrol injection
    {T::Settings, SettingsId::kContinuousInjection, "Непрерывный впрыск бензина"},
    // pl: Maks. obroty
    // en: Max. RPM
    {T::Settings, SettingsId::kMaxRpm, "Макс. обороты"},
    // pl: Min. obroty gazu
    // en: Min. RPM on gas
    {T::Settings, SettingsId::kMinGasRpm, "Мин. обороты на газе"},
    // pl: Obsługa cut-off na benzynie
    // en: Cut-off handling on petrol
    {T::Settings, SettingsId::kPetrolCutOff, "Режим cut-off на бензине"},
    // pl: Ciśnienie przy cut-off [kPa]
    // en: Cut-off pressure [kPa]
    {T::Settings, SettingsId::kCutOffPressure, "Давление при cut-off [kPa]"},
    // pl: Powrót na gaz [sek]
    // en: Return to gas [s]
    {T::Settings, SettingsId::kReturnToGas, "Возврат на газ [сек]"},
    // pl: Ustawienia zaawansowane
    // en: Advanced settings
    {T::Settings, SettingsId::kAdvanced, "Расширенные настройки"},

    // CAutoSetupTexts
    // pl: Start
    // en: Start
    {T::AutoSetup, AutoSetupId::kStart, "Старт"},
    // pl: Stop
    // en: Stop
    {T::AutoSetup, AutoSetupId::kStop, "Стоп"},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::AutoSetup, AutoSetupId::kCorrectionLabel, "Коррекция (ms)"},

    // CMapCreateTexts
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {T::MapCreate, MapCreateId::kVacuumLabel, "Разрежение [kPa]"},
    // pl: Jazda
    // en: Drive
    {T::MapCreate, MapCreateId::kDrive, "Поездка"},
    // pl: Stop
    // en: Stop
    {T::MapCreate, MapCreateId::kStop, "Стоп"},
    // pl: Policz korekty
    // en: Calculate corrections
    {T::MapCreate, MapCreateId::kComputeCorrections, "Рассчитать коррекции"},

    // CMapTexts
    // pl: Czas benz.
    // en: Petrol time
    {T::Map, MapId::kPetrolTimeCaption, "Время бенз."},
    // pl: Benzyna
    // en: Petrol
    {T::Map, MapId::kSwitchFuel, "Бензин"},
    // pl: Poprawki
    // en: Corrections
    {T::Map, MapId::kCorrectionsMenu, "Коррекции"},
    // pl: Dodaj...
    // en: Add...
    {T::Map, MapId::kAdd, "Добавить..."},
    // pl: Odejmij...
    // en: Subtract...
    {T::Map, MapId::kSubtract, "Вычесть..."},
    // pl: Wstaw..
    // en: Set..
    {T::Map, MapId::kSet, "Задать.."},
    // pl: Kasuj
    // en: Clear
    {T::Map, MapId::kClear, "Обнулить"},

    // CErrCodesTexts
    // pl: Wczytaj
    // en: Read
    {T::ErrCodes, ErrCodesId::kRead, "Прочитать"},
    // pl: Kasuj
    // en: Clear
    {T::ErrCodes, ErrCodesId::kClear, "Стереть"},

    // CFuelSensorTexts
    // pl: Wskazanie
    // en: Reading
    {T::FuelSensor, FuelSensorId::kReadingLabel, "Показание"},
    // pl: Typ czujnika
    // en: Sender type
    {T::FuelSensor, FuelSensorId::kSensorTypeLabel, "Тип датчика"},
    // pl: Kalibracja
    // en: Calibration
    {T::FuelSensor, FuelSensorId::kCalibrationGroup, "Калибровка"},
    // pl: Wpisz
    // en: Write
    {T::FuelSensor, FuelSensorId::kWrite, "Записать"},

    // CDevInfoTexts
    // pl: Przegląd
    // en: Service
    {T::DevInfo, DevInfoId::kInspectionGroup, "Техобслуживание"},
    // pl: Czas jazdy pozostały do przeglądu
    // en: Driving time left until the service
    {T::DevInfo, DevInfoId::kRemainingLabel, "Время езды до ТО"},
    // pl: Ustaw
    // en: Set
    {T::DevInfo, DevInfoId::kSetInspection, "Задать"},
    // pl: Kasuj dane montażowe
    // en: Clear installation data
    {T::DevInfo, DevInfoId::kClearMountData, "Стереть данные установки"},
    // pl: Zmień dane montażowe
    // en: Change installation data
    {T::DevInfo, DevInfoId::kChangeMountData, "Изменить данные установки"},
    // pl: Aktualizacja sterownika...
    // en: Controller update...
    {T::DevInfo, DevInfoId::kUpdateFirmware, "Обновление контроллера..."},

    // CServiceToolsTexts
    // pl: Przełączanie wybranego wtryskiwacza na zasilanie benzyną
    // en: Switching the selected injector to petrol
    {T::ServiceTools, ServiceToolsId::kInjectorGroup, "Переключение выбранной форсунки на питание бензином"},

    // CServiceSetTexts
    // pl: Następny przegląd
    // en: Next service
    {T::ServiceSet, ServiceSetId::kCaption, "Следующее ТО"},
    // pl: OK
    // en: OK
    {T::ServiceSet, ServiceSetId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::ServiceSet, ServiceSetId::kCancel, "Отмена"},
    // pl: Przegląd za:
    // en: Service in:
    {T::ServiceSet, ServiceSetId::kInspectionIn, "ТО через:"},
    // pl: Uwaga: obliczony czas zakłada średnią prędkość 50 km/h
    // en: Note: the calculated time assumes an average speed of 50 km/h
    {T::ServiceSet, ServiceSetId::kNote, "Примечание: расчёт при средней скорости 50 km/h"},

    // CNoConnectionDlgTexts
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {T::NoConnectionDlg, NoConnectionDlgId::kCaption, "НЕТ СВЯЗИ"},
    // pl: OK
    // en: OK
    {T::NoConnectionDlg, NoConnectionDlgId::kOk, "OK"},
    // pl: Nie można nawiązać połączenia z urządzeniem.
    // en: Cannot connect to the controller.
    {T::NoConnectionDlg, NoConnectionDlgId::kText, "Невозможно установить связь с контроллером."},

    // CMountDataDlgTexts
    // pl: Dane montażu
    // en: Installation data
    {T::MountDataDlg, MountDataDlgId::kCaption, "Данные установки"},
    // pl: OK
    // en: OK
    {T::MountDataDlg, MountDataDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MountDataDlg, MountDataDlgId::kCancel, "Отмена"},
    // pl: Data montażu
    // en: Installation date
    {T::MountDataDlg, MountDataDlgId::kMountDate, "Дата установки"},
    // pl: Nazwa zakładu montującego (max. 8 znaków)
    // en: Installer's name (max. 8 characters)
    {T::MountDataDlg, MountDataDlgId::kServiceName, "Название СТО (макс. 8 символов)"},
    // pl: Rozmiar wtryskiwaczy LPG [mm]
    // en: LPG injector nozzle size [mm]
    {T::MountDataDlg, MountDataDlgId::kInjectorSize, "Диаметр сопел форсунок LPG [mm]"},
    // pl: Pojemność silnika [cm3]
    // en: Engine capacity [cm3]
    {T::MountDataDlg, MountDataDlgId::kEngineCapacity, "Объём двигателя [cm3]"},

    // CPasswdDlgTexts
    // pl: ORBINA Q385  -  Podaj hasło
    // en: ORBINA Q385  -  Enter password
    {T::PasswdDlg, PasswdDlgId::kCaption, "ORBINA Q385  -  Введите пароль"},
    // pl: OK
    // en: OK
    {T::PasswdDlg, PasswdDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::PasswdDlg, PasswdDlgId::kCancel, "Отмена"},
    // pl: Podaj hasło:
    // en: Enter password:
    {T::PasswdDlg, PasswdDlgId::kPrompt, "Введите пароль:"},

    // CMapAddDlgTexts
    // pl: Dodaj...
    // en: Add...
    {T::MapAddDlg, MapAddDlgId::kCaption, "Добавить..."},
    // pl: OK
    // en: OK
    {T::MapAddDlg, MapAddDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MapAddDlg, MapAddDlgId::kCancel, "Отмена"},
    // pl: Dodaj:
    // en: Add:
    {T::MapAddDlg, MapAddDlgId::kLabel, "Добавить:"},

    // CMapSubbDlgTexts
    // pl: Odejmij...
    // en: Subtract...
    {T::MapSubbDlg, MapSubbDlgId::kCaption, "Вычесть..."},
    // pl: OK
    // en: OK
    {T::MapSubbDlg, MapSubbDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MapSubbDlg, MapSubbDlgId::kCancel, "Отмена"},
    // pl: Odejmij:
    // en: Subtract:
    {T::MapSubbDlg, MapSubbDlgId::kLabel, "Вычесть:"},

    // CMapSetDlgTexts
    // pl: Wstaw...
    // en: Set...
    {T::MapSetDlg, MapSetDlgId::kCaption, "Задать..."},
    // pl: OK
    // en: OK
    {T::MapSetDlg, MapSetDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MapSetDlg, MapSetDlgId::kCancel, "Отмена"},
    // pl: Wstaw:
    // en: Set:
    {T::MapSetDlg, MapSetDlgId::kLabel, "Задать:"},

    // CMainCorrDlgTexts
    // pl: Poprawka główna
    // en: Main correction
    {T::MainCorrDlg, MainCorrDlgId::kCaption, "Основная коррекция"},
    // pl: OK
    // en: OK
    {T::MainCorrDlg, MainCorrDlgId::kOk, "OK"},
    // pl: Anuluj
    // en: Cancel
    {T::MainCorrDlg, MainCorrDlgId::kCancel, "Отмена"},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::MainCorrDlg, MainCorrDlgId::kCorrectionLabel, "Коррекция (ms)"},
};

}  // namespace

const SLanguageTexts& russianTexts() {
    static const SLanguageTexts texts{kMessages, kControls};
    return texts;
}
