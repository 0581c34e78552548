// Thai texts: the translation of every message and of every window control.
//
// Every entry holds its translation, written as a fitter in a Thai-speaking
// country would read it: the trade's own words. An empty text ("") would count
// as missing (a message then shows in Polish; a window control raises "Can't
// find language text"). Each entry shows the Polish key (pl) and the English
// translation (en) above it.
//
// Terms used throughout: controller = กล่อง ECU, reducer = หม้อต้ม,
// injector = หัวฉีด, nozzle = นมหนู, map = แมพ, correction = ค่าปรับแก้,
// vacuum = สุญญากาศ, petrol = เบนซิน, service = เช็คระยะ; the gas stays "LPG"
// in Latin letters and seconds are written [วินาที].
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
    {kCriticalError, "ข้อผิดพลาดร้ายแรง"},
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {kNoConnection, "ไม่มีการเชื่อมต่อ"},
    // pl: Nawiązanie połączenia z urządzeniem...
    // en: Connecting to the controller...
    {kConnecting, "กำลังเชื่อมต่อกับกล่อง ECU..."},
    // pl: Wczytywanie ustawień z urządzenia...
    // en: Reading the settings from the controller...
    {kReadingDeviceSettings, "กำลังอ่านการตั้งค่าจากกล่อง ECU..."},
    // pl: Nie powiodło się odczytanie wersji urządzenia!
    // en: Could not read the controller version!
    {kVersionReadFailed, "อ่านเวอร์ชันของกล่อง ECU ไม่สำเร็จ!"},
    // pl: Nie powiodło się wczytanie ustawień urządzenia!
    // en: Could not read the controller settings!
    {kSettingsReadFailed, "อ่านการตั้งค่าของกล่อง ECU ไม่สำเร็จ!"},
    // pl: Nie powiodło się ustawienie urządzenia!
    // en: Could not set up the controller!
    {kDeviceSetupFailed, "ตั้งค่ากล่อง ECU ไม่สำเร็จ!"},
    // pl: Czy chcesz przywrócić ustawienia fabryczne?
    // en: Do you want to restore the factory settings?
    {kFactoryResetQuestion, "ต้องการคืนค่าการตั้งค่าจากโรงงานหรือไม่?"},
    // pl: Przełączenie na benzynę...
    // en: Switching to petrol...
    {kSwitchingToPetrol, "กำลังสลับเป็นเบนซิน..."},
    // pl: Resetowanie sterownika LPG...
    // en: Resetting the LPG controller...
    {kResettingController, "กำลังรีเซ็ตกล่อง ECU LPG..."},
    // pl: Nie powiodło się przełączenie na LPG!
    // en: Could not switch to LPG!
    {kSwitchToLpgFailed, "สลับเป็น LPG ไม่สำเร็จ!"},
    // pl: Nie powiodło się przełączenie na benzynę!
    // en: Could not switch to petrol!
    {kSwitchToPetrolFailed, "สลับเป็นเบนซินไม่สำเร็จ!"},
    // pl: Nie powiodło się przełączenie w tryb AUTO!
    // en: Could not switch to AUTO mode!
    {kSwitchToAutoFailed, "สลับเป็นโหมดออโต้ไม่สำเร็จ!"},
    // pl: Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Could not write the settings to the controller!
    {kSettingsWriteFailed, "เขียนการตั้งค่าลงกล่อง ECU ไม่สำเร็จ!"},
    // pl: Nie powiodło się zresetowanie urządzenia!
    // en: Could not reset the controller!
    {kResetFailed, "รีเซ็ตกล่อง ECU ไม่สำเร็จ!"},
    // pl: SAVE AS
    // en: Save As
    {kSaveAs, "บันทึกเป็น"},
    // pl: OPEN
    // en: Open
    {kOpen, "เปิด"},
    // pl: Settings file (*.ssf)|*.ssf|
    // en: Settings file (*.ssf)|*.ssf|
    {kSettingsFileFilter, "ไฟล์การตั้งค่า (*.ssf)|*.ssf|"},
    // pl: Firmware (*.img)|*.img|
    // en: Firmware (*.img)|*.img|
    {kFirmwareFileFilter, "เฟิร์มแวร์ (*.img)|*.img|"},
    // pl: Nie można wpisać ustawień do pliku z danymi samochodu
    // en: Cannot write the settings to the vehicle data file
    {kSettingsFileWriteFailed, "ไม่สามารถเขียนการตั้งค่าลงไฟล์ข้อมูลรถได้"},
    // pl: Wczytywanie ustawień z pliku
    // en: Loading the settings from the file
    {kLoadingSettingsFromFile, "กำลังโหลดการตั้งค่าจากไฟล์"},
    // pl: Nie można odczytać pliku z ustawieniami
    // en: Cannot read the settings file
    {kSettingsFileReadFailed, "ไม่สามารถอ่านไฟล์การตั้งค่าได้"},
    // pl: Wybrany plik nie jest kompletnym plikiem ustawień
    // en: The chosen file is not a complete settings file
    {kNotSettingsFile, "ไฟล์ที่เลือกไม่ใช่ไฟล์การตั้งค่าที่สมบูรณ์"},
    // pl: Aktualizowanie firmware sterownika...
    // en: Updating the controller firmware...
    {kUpdatingFirmware, "กำลังอัปเดตเฟิร์มแวร์กล่อง ECU..."},
    // pl: Nie powiodło się zaprogramowanie urządzenia!
    // en: Could not program the controller!
    {kProgrammingFailed, "โปรแกรมกล่อง ECU ไม่สำเร็จ!"},
    // pl: Wersja sterownika jest nowsza niż wersja pliku firmware.\nCzy chcesz zaprogramować sterownik starszą wersją?
    // en: The controller has newer firmware than the firmware file.\nDo you want to program the controller with the older version?
    {kOlderFirmwareQuestion, "เฟิร์มแวร์ในกล่อง ECU ใหม่กว่าไฟล์เฟิร์มแวร์\nต้องการโปรแกรมกล่อง ECU ด้วยเวอร์ชันที่เก่ากว่าหรือไม่?"},
    // pl: Błąd z poza zdefiniowanego zakresu
    // en: Error outside the defined range
    {kErrOutOfRange, "ข้อผิดพลาดนอกช่วงที่กำหนด"},
    // pl: Operacja nie zaimplementowana
    // en: Operation not implemented
    {kErrNotImplemented, "ยังไม่รองรับการทำงานนี้"},
    // pl: Błąd czasu wykonania
    // en: Run-time error
    {kErrRunTime, "ข้อผิดพลาดขณะทำงาน"},
    // pl: COM port error - can't open.
    // en: COM port error - can't open.
    {kErrComOpen, "พอร์ต COM ผิดพลาด - เปิดไม่ได้"},
    // pl: COM port error - can't read/write.
    // en: COM port error - can't read/write.
    {kErrComReadWrite, "พอร์ต COM ผิดพลาด - อ่าน/เขียนไม่ได้"},
    // pl: Błąd biblioteki ThreadLib.
    // en: ThreadLib library error.
    {kErrThreadLib, "ไลบรารี ThreadLib ผิดพลาด"},
    // pl: Nie można utworzyć wątku.
    // en: Cannot create a thread.
    {kErrThreadCreate, "ไม่สามารถสร้างเธรดได้"},
    // pl: Language not supported
    // en: Language not supported
    {kErrLangNotSupported, "ไม่รองรับภาษานี้"},
    // pl: Can't find language text
    // en: Can't find language text
    {kErrLangTextMissing, "ไม่พบข้อความของภาษา"},
    // pl: Przekroczyłeś dozwolony zakres.
    // en: You have gone beyond the permitted range.
    {kErrRangeExceeded, "เกินช่วงที่อนุญาต"},
    // pl: Nie udało się dynamicznie przydzielić pamięci.
    // en: Could not allocate memory.
    {kErrNoMemory, "จัดสรรหน่วยความจำไม่ได้"},
    // pl: Operacja nie zaimplementowana.
    // en: Operation not implemented.
    {kErrNotImplementedDot, "ยังไม่รองรับการทำงานนี้"},
    // pl: Operacja zaimplementowana częściowo.
    // en: Operation only partly implemented.
    {kErrPartlyImplemented, "การทำงานนี้รองรับเพียงบางส่วน"},
    // pl: Błąd, errLast nie jest błędem.
    // en: Error: errLast is not an error.
    {kErrLastNotError, "ข้อผิดพลาด: errLast ไม่ใช่ข้อผิดพลาด"},
    // pl: Transmisja
    // en: Transmission
    {kGroupTransmission, "การสื่อสาร"},
    // pl: Nieznana komenda
    // en: Unknown command
    {kTxUnknownCommand, "คำสั่งที่ไม่รู้จัก"},
    // pl: Nieznana ramka
    // en: Unknown frame
    {kTxUnknownFrame, "เฟรมที่ไม่รู้จัก"},
    // pl: Błędny nagłówek ramki
    // en: Bad frame header
    {kTxBadHeader, "ส่วนหัวเฟรมไม่ถูกต้อง"},
    // pl: Błąd CRC ramki
    // en: Frame CRC error
    {kTxBadCrc, "CRC ของเฟรมผิดพลาด"},
    // pl: Błąd inny niż transmisji
    // en: Error other than transmission
    {kTxOtherError, "ข้อผิดพลาดอื่นที่ไม่ใช่การสื่อสาร"},
    // pl: Wtryskiwacze
    // en: Injectors
    {kGroupInjectors, "หัวฉีด"},
    // pl: Czujniki
    // en: Sensors
    {kGroupSensors, "เซ็นเซอร์"},
    // pl: Błąd zapisu do pamięci EEPROM
    // en: EEPROM write error
    {kEepromWriteError, "เขียนหน่วยความจำ EEPROM ผิดพลาด"},
    // pl: Błąd odczytu z pamięci EEPROM
    // en: EEPROM read error
    {kEepromReadError, "อ่านหน่วยความจำ EEPROM ผิดพลาด"},
    // pl: Błąd ustawienia adresu pamięci EEPROM
    // en: EEPROM address error
    {kEepromAddressError, "ตั้งที่อยู่หน่วยความจำ EEPROM ผิดพลาด"},
    // pl: Błąd zapisu struktury do pamięci EEPROM
    // en: EEPROM structure write error
    {kEepromStructWriteError, "เขียนโครงสร้างลงหน่วยความจำ EEPROM ผิดพลาด"},
    // pl: Błąd odczytu struktury z pamięci EEPROM
    // en: EEPROM structure read error
    {kEepromStructReadError, "อ่านโครงสร้างจากหน่วยความจำ EEPROM ผิดพลาด"},
    // pl: Błędny typ struktury pamięci EEPROM
    // en: Wrong EEPROM structure type
    {kEepromStructTypeError, "ชนิดโครงสร้างในหน่วยความจำ EEPROM ไม่ถูกต้อง"},
    // pl: Błąd sumy kontrolnej w pamięci EEPROM
    // en: EEPROM checksum error
    {kEepromChecksumError, "ผลรวมตรวจสอบในหน่วยความจำ EEPROM ผิดพลาด"},
    // pl: Błąd wtryskiwacza LPG 1 - Przekroczenie prądu
    // en: LPG injector 1 fault - overcurrent
    {kInjector1Overcurrent, "หัวฉีด LPG 1 ผิดพลาด - กระแสเกิน"},
    // pl: Błąd wtryskiwacza LPG 2 - Przekroczenie prądu
    // en: LPG injector 2 fault - overcurrent
    {kInjector2Overcurrent, "หัวฉีด LPG 2 ผิดพลาด - กระแสเกิน"},
    // pl: Błąd wtryskiwacza LPG 3 - Przekroczenie prądu
    // en: LPG injector 3 fault - overcurrent
    {kInjector3Overcurrent, "หัวฉีด LPG 3 ผิดพลาด - กระแสเกิน"},
    // pl: Błąd wtryskiwacza LPG 4 - Przekroczenie prądu
    // en: LPG injector 4 fault - overcurrent
    {kInjector4Overcurrent, "หัวฉีด LPG 4 ผิดพลาด - กระแสเกิน"},
    // pl: Błąd wtryskiwacza LPG 5 - Przekroczenie prądu
    // en: LPG injector 5 fault - overcurrent
    {kInjector5Overcurrent, "หัวฉีด LPG 5 ผิดพลาด - กระแสเกิน"},
    // pl: Błąd wtryskiwacza LPG 6 - Przekroczenie prądu
    // en: LPG injector 6 fault - overcurrent
    {kInjector6Overcurrent, "หัวฉีด LPG 6 ผิดพลาด - กระแสเกิน"},
    // pl: Błąd wtryskiwacza LPG 7 - Przekroczenie prądu
    // en: LPG injector 7 fault - overcurrent
    {kInjector7Overcurrent, "หัวฉีด LPG 7 ผิดพลาด - กระแสเกิน"},
    // pl: Błąd wtryskiwacza LPG 8 - Przekroczenie prądu
    // en: LPG injector 8 fault - overcurrent
    {kInjector8Overcurrent, "หัวฉีด LPG 8 ผิดพลาด - กระแสเกิน"},
    // pl: Brak sygnału RPM
    // en: No RPM signal
    {kNoRpmSignal, "ไม่มีสัญญาณ RPM"},
    // pl: Błąd czujnika ciśnienia
    // en: Pressure sensor fault
    {kPressureSensorError, "เซ็นเซอร์แรงดันผิดพลาด"},
    // pl: Błąd czujnika temperatury LPG
    // en: LPG temperature sensor fault
    {kLpgTempSensorError, "เซ็นเซอร์อุณหภูมิ LPG ผิดพลาด"},
    // pl: Błąd czujnika temperatury ogrzewacza LPG
    // en: Reducer temperature sensor fault
    {kHeaterTempSensorError, "เซ็นเซอร์อุณหภูมิหม้อต้ม LPG ผิดพลาด"},
    // pl: Błąd - niskie napięcie zasilania sterownika.
    // en: Error - controller supply voltage low.
    {kLowSupplyVoltage, "ผิดพลาด - แรงดันไฟเลี้ยงกล่อง ECU ต่ำ"},
    // pl: Błąd czujnika temperatury wewnętrznej sterownika
    // en: Controller internal temperature sensor fault
    {kInternalTempSensorError, "เซ็นเซอร์อุณหภูมิภายในกล่อง ECU ผิดพลาด"},
    // pl: Błąd magistrali CAN
    // en: CAN bus error
    {kCanBusError, "บัส CAN ผิดพลาด"},
    // pl:  lub
    // en:  or
    {kOr, " หรือ"},
    // pl: \r\n        Nierozpoznany kod błędu = 0x
    // en: \r\n        Unrecognised error code = 0x
    {kUnknownErrorCode, "\r\n        รหัสข้อผิดพลาดที่ไม่รู้จัก = 0x"},
    // pl: Nie można wczytać błędów urządzenia
    // en: Cannot read the controller error codes
    {kErrorCodesReadFailed, "ไม่สามารถอ่านรหัสข้อผิดพลาดจากกล่อง ECU ได้"},
    // pl: Nie można skasować błędów urządzenia
    // en: Cannot clear the controller error codes
    {kErrorCodesClearFailed, "ไม่สามารถลบรหัสข้อผิดพลาดในกล่อง ECU ได้"},
    // pl: Ustal stabilne obroty
    // en: Hold the engine at a steady speed
    {kHoldSteadyRpm, "รักษารอบเครื่องให้คงที่"},
    // pl: Autokalibracja zakończona
    // en: Auto-calibration finished
    {kAutoCalibrationDone, "ปรับจูนอัตโนมัติเสร็จสิ้น"},
    // pl: Błąd - Nie powiodło się wczytanie ustawień z urządzenia!
    // en: Error - Could not read the settings from the controller!
    {kCalibReadFailed, "ผิดพลาด - อ่านการตั้งค่าจากกล่อง ECU ไม่สำเร็จ!"},
    // pl: Błąd - Nie powiodło się wpisanie ustawień do urządzenia!
    // en: Error - Could not write the settings to the controller!
    {kCalibWriteFailed, "ผิดพลาด - เขียนการตั้งค่าลงกล่อง ECU ไม่สำเร็จ!"},
    // pl: Błąd - Nie można przełączyć na benzynę!
    // en: Error - Cannot switch to petrol!
    {kCalibPetrolSwitchFailed, "ผิดพลาด - ไม่สามารถสลับเป็นเบนซินได้!"},
    // pl: Błąd - Nie można przełączyć na LPG!
    // en: Error - Cannot switch to LPG!
    {kCalibLpgSwitchFailed, "ผิดพลาด - ไม่สามารถสลับเป็น LPG ได้!"},
    // pl: Błąd - Nie można pobrać czasu wtr. benzynowego!
    // en: Error - Cannot read the petrol injection time!
    {kCalibPetrolTimeFailed, "ผิดพลาด - อ่านเวลาฉีดเบนซินไม่ได้!"},
    // pl: Wyliczono zbyt małą poprawkę.
    // en: The calculated correction is too small.
    {kCorrectionTooSmall, "ค่าปรับแก้ที่คำนวณได้น้อยเกินไป"},
    // pl: Poprawki powinny być z zakresu od 0.5ms do 2.5ms.
    // en: Corrections should be between 0.5ms and 2.5ms.
    {kCorrectionRange, "ค่าปรับแก้ควรอยู่ระหว่าง 0.5ms ถึง 2.5ms"},
    // pl: Należy zmienić wtryskiwacze na mniejsze.
    // en: Change the injectors for smaller ones.
    {kUseSmallerInjectors, "ควรเปลี่ยนหัวฉีดเป็นขนาดเล็กลง"},
    // pl: Należy zmienić wtryskiwacze na większe.
    // en: Change the injectors for larger ones.
    {kUseLargerInjectors, "ควรเปลี่ยนหัวฉีดเป็นขนาดใหญ่ขึ้น"},
    // pl: Wyliczona poprawka: 
    // en: Calculated correction: 
    {kComputedCorrection, "ค่าปรับแก้ที่คำนวณได้: "},
    // pl:  ms
    // en:  ms
    {kMsSuffix, " ms"},
    // pl:  nie mieści się w zalecanym zakresie od 0.5ms do 2.5ms.
    // en:  is outside the recommended range of 0.5ms to 2.5ms.
    {kOutsideRecommendedRange, " อยู่นอกช่วงที่แนะนำ 0.5ms ถึง 2.5ms"},
    // pl: Błąd procedury autoustawiania. Wszystkie wartości średnie zostały odrzucone
    // en: Auto-calibration error. All the average values were rejected
    {kAllAveragesRejected, "ขั้นตอนปรับจูนอัตโนมัติผิดพลาด ค่าเฉลี่ยทั้งหมดถูกตัดทิ้ง"},
    // pl: Błąd wykonania procedury autoustawiania
    // en: Auto-calibration procedure error
    {kAutoSetupError, "ขั้นตอนปรับจูนอัตโนมัติทำงานผิดพลาด"},
    // pl: Wprowadź dodatnią liczbę
    // en: Enter a positive number
    {kEnterPositiveNumber, "ป้อนตัวเลขที่มากกว่าศูนย์"},
    // pl: Nie powiodło się wpisanie mapy wtrysków do urządzenia!
    // en: Could not write the injection map to the controller!
    {kMapWriteFailed, "เขียนแมพการฉีดลงกล่อง ECU ไม่สำเร็จ!"},
    // pl: Mapa wtrysków
    // en: Injection map
    {kInjectionMapTitle, "แมพการฉีด"},
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {kVacuumAxis, "สุญญากาศ [kPa]"},
    // pl: Błąd dodatkowego czujnika podciśnienia!\nMożliwe że jest niepodłączony.
    // en: Additional vacuum (MAP) sensor error!\nIt may not be connected.
    {kVacuumSensorError, "เซ็นเซอร์สุญญากาศ (MAP) ตัวเสริมผิดพลาด!\nอาจยังไม่ได้ต่อสาย"},
    // pl: Benzyna
    // en: Petrol
    {kPetrol, "เบนซิน"},
    // pl: LPG
    // en: LPG
    {kLpg, "LPG"},
    // pl: Poprawki
    // en: Corrections
    {kCorrections, "ค่าปรับแก้"},
    // pl: Poprawki [%] dla czasów wtrysków
    // en: Corrections [%] by injection time
    {kTimeCorrectionsTitle, "ค่าปรับแก้ [%] ตามเวลาฉีด"},
    // pl: Błąd komunikacji
    // en: Communication error
    {kCommunicationError, "สื่อสารผิดพลาด"},
    // pl: BENZYNA
    // en: PETROL
    {kPetrolCaps, "เบนซิน"},
    // pl: BŁĄD
    // en: FAULT
    {kFault, "ผิดพลาด"},
    // pl: 1 cewka na 1 cylinder
    // en: 1 coil per cylinder
    {kCoilPer1Cylinder, "1 คอยล์ต่อ 1 สูบ"},
    // pl: 1 cewka na 2 cylindry
    // en: 1 coil per 2 cylinders
    {kCoilPer2Cylinders, "1 คอยล์ต่อ 2 สูบ"},
    // pl: 1 cewka na 3 cylindry
    // en: 1 coil per 3 cylinders
    {kCoilPer3Cylinders, "1 คอยล์ต่อ 3 สูบ"},
    // pl: 1 cewka na 4 cylindry
    // en: 1 coil per 4 cylinders
    {kCoilPer4Cylinders, "1 คอยล์ต่อ 4 สูบ"},
    // pl: 1 cewka na 5 cylindrów
    // en: 1 coil per 5 cylinders
    {kCoilPer5Cylinders, "1 คอยล์ต่อ 5 สูบ"},
    // pl: 1 cewka na 6 cylindrów
    // en: 1 coil per 6 cylinders
    {kCoilPer6Cylinders, "1 คอยล์ต่อ 6 สูบ"},
    // pl: 1 cewka na 8 cylindrów
    // en: 1 coil per 8 cylinders
    {kCoilPer8Cylinders, "1 คอยล์ต่อ 8 สูบ"},
    // pl: Normalna
    // en: Normal
    {kBuzzerNormal, "ปกติ"},
    // pl: Rozszerzona
    // en: Extended
    {kBuzzerExtended, "แบบขยาย"},
    // pl: Pełna sekwencja
    // en: Fully sequential
    {kFullSequential, "ซีเควนเชียลเต็ม"},
    // pl: Półsekwencja
    // en: Semi-sequential
    {kHalfSequential, "กึ่งซีเควนเชียล"},
    // pl: Niesekwencja
    // en: Non-sequential
    {kNonSequential, "ไม่ใช่ซีเควนเชียล"},
    // pl: Czujnik ORBINA/AEB1050
    // en: ORBINA/AEB1050 sender
    {kSensorOrbinaAeb1050, "เซ็นเซอร์ ORBINA/AEB1050"},
    // pl: Czujnik 90 ohm
    // en: 90 ohm sender
    {kSensor90Ohm, "เซ็นเซอร์ 90 ohm"},
    // pl: Czujnik rezerwy
    // en: Reserve sender
    {kSensorReserve, "เซ็นเซอร์ไฟรีเซิร์ฟ"},
    // pl: Inny - wysoka rezystancja
    // en: Other - high resistance
    {kSensorOtherHigh, "อื่นๆ - ความต้านทานสูง"},
    // pl: Inny - niska rezystancja
    // en: Other - low resistance
    {kSensorOtherLow, "อื่นๆ - ความต้านทานต่ำ"},
    // pl: Napięciowy - CNG
    // en: Voltage output - CNG
    {kSensorVoltageCng, "แบบแรงดันไฟ - CNG"},
    // pl: Nieprawidłowe wartości.
    // en: Invalid values.
    {kInvalidValues, "ค่าไม่ถูกต้อง"},
    // pl: Powinny być wprowadzone w porządku rosnącym lub malejącym.
    // en: They must be entered in ascending or descending order.
    {kValuesMustBeOrdered, "ต้องป้อนค่าเรียงจากน้อยไปมากหรือจากมากไปน้อย"},
    // pl: Wersja sterownika
    // en: Controller version
    {kFirmwareVersion, "เวอร์ชันกล่อง ECU"},
    // pl: Ilość wtryskiwaczy
    // en: Number of injectors
    {kInjectorCount, "จำนวนหัวฉีด"},
    // pl: Data produkcji
    // en: Production date
    {kProductionDate, "วันที่ผลิต"},
    // pl: Czas pracy - benzyna
    // en: Running time - petrol
    {kPetrolWorkTime, "เวลาทำงาน - เบนซิน"},
    // pl: Czas pracy - LPG
    // en: Running time - LPG
    {kLpgWorkTime, "เวลาทำงาน - LPG"},
    // pl: Wyłączony
    // en: Off
    {kInspectionOff, "ปิด"},
    // pl: RPM x 1000
    // en: RPM x 1000
    {kRpmDial, "RPM x 1000"},
    // pl: T. LPG [C]
    // en: LPG temp. [C]
    {kGasTempDial, "อุณหภูมิ LPG [C]"},
    // pl: Ciśnienie [kPa]
    // en: Pressure [kPa]
    {kPressureDial, "แรงดัน [kPa]"},
    // pl: Brak dostępu do portu szeregowego. Dodaj użytkownika do grupy dialout (sudo usermod -aG dialout $USER) i zaloguj się ponownie.
    // en: No access to the serial port. Add the user to the dialout group (sudo usermod -aG dialout $USER) and log in again.
    {kSerialAccessHint, "ไม่มีสิทธิ์เข้าถึงพอร์ตอนุกรม เพิ่มผู้ใช้เข้ากลุ่ม dialout (sudo usermod -aG dialout $USER) แล้วเข้าสู่ระบบใหม่"},
    // pl: Nie znaleziono sterownika.
    // en: No controller found.
    {kCliControllerNotFound, "ไม่พบกล่อง ECU"},
    // pl: Bez potwierdzenia opcją --yes odpowiedź brzmi: nie.
    // en: Without confirmation by --yes the answer is no.
    {kCliQuestionRefused, "หากไม่ยืนยันด้วย --yes คำตอบคือ ไม่"},
    // pl: Utracono połączenie ze sterownikiem.
    // en: Lost the link to the controller.
    {kCliLinkLost, "การเชื่อมต่อกับกล่อง ECU ขาดหาย"},
    // pl: Połączenie ze sterownikiem przywrócone.
    // en: Reconnected to the controller.
    {kCliReconnected, "เชื่อมต่อกับกล่อง ECU ได้อีกครั้ง"},
    // pl: Sterownik nie podaje danych diagnostycznych na żywo.
    // en: The controller does not deliver live diagnostics.
    {kCliNoDiagnostics, "กล่อง ECU ไม่ส่งข้อมูลวินิจฉัยแบบเรียลไทม์"},
    // pl: Nie można utworzyć pliku zapisu diagnostyki: 
    // en: Cannot create the diagnostics recording file: 
    {kCliRecordFileFailed, "ไม่สามารถสร้างไฟล์บันทึกการวินิจฉัยได้: "},
    // pl: Nie można uruchomić symulowanego sterownika: 
    // en: Cannot start the simulated controller: 
    {kCliSimulatorFailed, "ไม่สามารถเริ่มกล่อง ECU จำลองได้: "},
    // pl: Nieznany klucz ustawień: 
    // en: Unknown settings key: 
    {kCliUnknownKey, "ไม่รู้จักคีย์การตั้งค่า: "},
    // pl: Brak błędów urządzenia.
    // en: No controller errors.
    {kCliNoErrors, "ไม่มีข้อผิดพลาดของกล่อง ECU"},
    // pl: Numer seryjny
    // en: Serial number
    {kCliSerialNumber, "หมายเลขซีเรียล"},
    // pl: Diagnostyka na żywo
    // en: Live diagnostics
    {kCliLiveDiagnostics, "การวินิจฉัยแบบเรียลไทม์"},
    // pl: Port szeregowy
    // en: Serial port
    {kCliSerialPort, "พอร์ตอนุกรม"},
    // pl: tak
    // en: yes
    {kCliYes, "ใช่"},
    // pl: nie
    // en: no
    {kCliNo, "ไม่"},
    // pl: Tryb demonstracyjny
    // en: Demonstration mode
    {kCliDemoMode, "โหมดสาธิต"},
    // pl: Proszę czekać...
    // en: Please wait...
    {kPleaseWait, "กรุณารอสักครู่..."},
    // pl: Nie można otworzyć dokumentacji.
    // en: Cannot open the documentation.
    {kCannotOpenDocumentation, "ไม่สามารถเปิดเอกสารคู่มือได้"},
    // pl: Tak
    // en: Yes
    {kYes, "ใช่"},
    // pl: Nie
    // en: No
    {kNo, "ไม่ใช่"},
    // pl: Anuluj
    // en: Cancel
    {kCancel, "ยกเลิก"},
    // pl: OK
    // en: OK
    {kOk, "ตกลง"},
    // pl: Wersja
    // en: Version
    {kVersion, "เวอร์ชัน"},
    // pl: Program do konfiguracji i diagnostyki sterownika sekwencyjnego wtrysku gazu.
    // en: Configuration and diagnostic program for the sequential gas injection controller.
    {kAboutProgram, "โปรแกรมสำหรับตั้งค่าและวินิจฉัยกล่อง ECU ระบบหัวฉีดแก๊สแบบซีเควนเชียล"},
    // pl: DEMO
    // en: DEMO
    {kDemo, "สาธิต"},
    // pl: Nie wczytano pliku firmware
    // en: No firmware file has been read
    {kFwStatusEmpty, "ยังไม่ได้อ่านไฟล์เฟิร์มแวร์"},
    // pl: Plik firmware jest poprawny
    // en: The firmware file is valid
    {kFwStatusOk, "ไฟล์เฟิร์มแวร์ถูกต้อง"},
    // pl: Nie można otworzyć pliku firmware
    // en: Cannot open the firmware file
    {kFwStatusCannotOpen, "ไม่สามารถเปิดไฟล์เฟิร์มแวร์ได้"},
    // pl: Plik firmware jest za krótki (niepełny nagłówek)
    // en: The firmware file is too short (incomplete header)
    {kFwStatusShortHeader, "ไฟล์เฟิร์มแวร์สั้นเกินไป (ส่วนหัวไม่ครบ)"},
    // pl: Zapowiedziana długość danych przekracza 90112 bajtów
    // en: The announced data length exceeds 90112 bytes
    {kFwStatusTooLong, "ความยาวข้อมูลที่ระบุเกิน 90112 ไบต์"},
    // pl: Plik firmware zawiera mniej danych niż zapowiada nagłówek
    // en: The firmware file holds less data than its header announces
    {kFwStatusShortPayload, "ไฟล์เฟิร์มแวร์มีข้อมูลน้อยกว่าที่ส่วนหัวระบุ"},
    // pl: Plik firmware zawiera za mało danych
    // en: The firmware file holds too little data
    {kFwStatusTooShort, "ไฟล์เฟิร์มแวร์มีข้อมูลน้อยเกินไป"},
    // pl: Błędna suma kontrolna pliku firmware
    // en: Wrong check value of the firmware file
    {kFwStatusBadCheck, "ผลรวมตรวจสอบของไฟล์เฟิร์มแวร์ไม่ถูกต้อง"},
    // pl: Nieobsługiwany znacznik formatu pliku firmware
    // en: Unsupported format mark of the firmware file
    {kFwFormatUnsupported, "ไม่รองรับเครื่องหมายรูปแบบของไฟล์เฟิร์มแวร์นี้"},
    // pl: Plik firmware
    // en: Firmware file
    {kCliFirmwareFile, "ไฟล์เฟิร์มแวร์"},
    // pl: Wersja pliku firmware
    // en: Firmware file version
    {kCliImageVersion, "เวอร์ชันของไฟล์เฟิร์มแวร์"},
    // pl: Rodzina urządzeń
    // en: Device family
    {kCliDeviceFamily, "ตระกูลอุปกรณ์"},
    // pl: Znacznik formatu
    // en: Format mark
    {kCliFormatMark, "เครื่องหมายรูปแบบ"},
    // pl: Opis
    // en: Description
    {kCliFreeText, "คำอธิบาย"},
    // pl: Długość danych
    // en: Data length
    {kCliPayloadLength, "ความยาวข้อมูล"},
    // pl: Rozmiar obrazu
    // en: Image size
    {kCliImageSize, "ขนาดอิมเมจ"},
    // pl: Liczba stron
    // en: Pages
    {kCliPageCount, "จำนวนหน้า"},
    // pl: Zapisana suma kontrolna
    // en: Stored check value
    {kCliStoredCheck, "ผลรวมตรวจสอบที่บันทึกไว้"},
    // pl: Obliczona suma kontrolna
    // en: Computed check value
    {kCliComputedCheck, "ผลรวมตรวจสอบที่คำนวณได้"},
    // pl: Stan pliku
    // en: File state
    {kCliFileState, "สถานะไฟล์"},
    // pl: Firmware sterownika został zaktualizowany.
    // en: The controller firmware has been updated.
    {kCliFirmwareUpdated, "อัปเดตเฟิร์มแวร์กล่อง ECU เรียบร้อยแล้ว"},

    // Map creation and the time-correction curve
    // pl: Nie można odczytać pliku zapisu diagnostyki: 
    // en: Cannot read the diagnostics recording file: 
    {kCliRecordingUnreadable, "ไม่สามารถอ่านไฟล์บันทึกการวินิจฉัย: "},
    // pl: To nie jest plik zapisu diagnostyki: 
    // en: This is not a diagnostics recording file: 
    {kCliNotARecording, "ไฟล์นี้ไม่ใช่ไฟล์บันทึกการวินิจฉัย: "},
    // pl: Zapis nie zawiera przedziału podciśnienia z danymi na obu paliwach: korekty są zerowe.
    // en: The recording holds no vacuum range with data on both fuels: the corrections are zero.
    {kCliNoMapData, "บันทึกไม่มีช่วงสุญญากาศที่มีข้อมูลทั้งสองเชื้อเพลิง: ค่าปรับแก้เป็นศูนย์"},
    // Settings groups read from the controller
    // pl: Nie odczytano ze sterownika grup ustawień: 
    // en: Settings groups not read from the controller: 
    {kSettingsGroupsNotRead, "กลุ่มการตั้งค่าที่ไม่ได้อ่านจากกล่องควบคุม: "},
    // pl: Nic nie zapisano: nie można odczytać ze sterownika grup ustawień, które zapis musi zachować: 
    // en: Nothing was written: the settings groups the write must keep could not be read from the controller: 
    {kKeptGroupsNotRead, "ไม่ได้เขียนข้อมูลใด ๆ: ไม่สามารถอ่านกลุ่มการตั้งค่าที่ต้องเก็บไว้จากกล่องควบคุมได้: "},
    // Settings screen and q385ctl set
    // pl: Wartość spoza listy: 
    // en: Value not offered: 
    {kCliValueNotOffered, "ค่านี้ไม่อยู่ในรายการ: "},
    // pl: Dozwolone wartości: 
    // en: Values offered: 
    {kCliOfferedValues, "ค่าที่เลือกได้: "},
    // Auto-calibration: restoring the emulator delay, q385ctl calibrate and adjust
    // pl: Nie udało się przywrócić opóźnienia emulatora w sterowniku - sprawdź ustawienia!
    // en: The emulator delay could not be restored in the controller - check the settings!
    {kCalibDelayRestoreFailed, "ไม่สามารถคืนค่าการหน่วงเวลาอีมูเลเตอร์ในกล่อง ECU ได้ - โปรดตรวจสอบการตั้งค่า!"},
    // pl: Autokalibracja: silnik rozgrzany, stabilne wolne obroty. Sterownik zostanie kilka razy przełączony między benzyną a LPG, a wyliczona poprawka zostanie wpisana do wszystkich cylindrów. Aby rozpocząć, dodaj --yes.
    // en: Auto-calibration: the engine must be warm and idle steadily. The controller will be switched between petrol and LPG several times and the computed correction written to every cylinder. Add --yes to start.
    {kCliCalibrateExplain, "การปรับเทียบอัตโนมัติ: เครื่องยนต์ต้องอุ่นและเดินเบาคงที่ กล่อง ECU จะสลับระหว่างน้ำมันเบนซินและ LPG หลายครั้ง และบันทึกค่าแก้ไขที่คำนวณได้ลงทุกสูบ เพิ่ม --yes เพื่อเริ่ม"},
    // pl: Autokalibracja w toku
    // en: Auto-calibration running
    {kCliCalibrating, "กำลังปรับเทียบอัตโนมัติ"},
    // pl: Poprawka końcowa (ms)
    // en: Final correction (ms)
    {kCliFinalCorrection, "ค่าแก้ไขสุดท้าย (ms)"},
    // pl: Autokalibracja przerwana
    // en: Auto-calibration stopped
    {kCliCalibrateStopped, "หยุดการปรับเทียบอัตโนมัติแล้ว"},
    // pl: Poprawki cylindrów (ms)
    // en: Cylinder corrections (ms)
    {kCliMainCorrections, "ค่าแก้ไขของแต่ละสูบ (ms)"},
    // Workshop screens: fuel-level sensor, device information, service tools, installer password
    // pl: Sterownik nie ma zapisanych danych montażowych.
    // en: The controller holds no installation data.
    {kNoMountData, "กล่อง ECU ไม่มีข้อมูลการติดตั้ง"},
    // pl: Silnik nie pracuje na LPG: wtryskiwacze można przełączać tylko podczas pracy na LPG.
    // en: The engine is not running on LPG: injectors can be switched only while it runs on LPG.
    {kNotOnGasNoChange, "เครื่องยนต์ไม่ได้ทำงานด้วย LPG: สลับหัวฉีดได้เฉพาะขณะทำงานด้วย LPG เท่านั้น"},
    // pl: Cylinder nr
    // en: Cylinder no.
    {kCylinder, "สูบที่"},
    // pl: Nieprawidłowe hasło.
    // en: Wrong password.
    {kWrongPassword, "รหัสผ่านไม่ถูกต้อง"},
    // pl: Nowe hasło:
    // en: New password:
    {kNewPasswordPrompt, "รหัสผ่านใหม่:"},
    // pl: Powtórz nowe hasło:
    // en: Repeat the new password:
    {kRepeatPasswordPrompt, "ป้อนรหัสผ่านใหม่อีกครั้ง:"},
    // pl: Hasła nie są zgodne.
    // en: The passwords do not match.
    {kPasswordsDiffer, "รหัสผ่านไม่ตรงกัน"},
    // pl: Hasło musi mieć od 4 do 64 znaków i nie może zawierać znaków sterujących.
    // en: The password must have 4 to 64 characters and no control characters.
    {kPasswordRules, "รหัสผ่านต้องมี 4 ถึง 64 ตัวอักษร และห้ามมีอักขระควบคุม"},
    // pl: Hasło instalatora zostało zmienione.
    // en: The installer password has been changed.
    {kPasswordChanged, "เปลี่ยนรหัสผ่านช่างติดตั้งแล้ว"},
    // pl: Nie można zapisać hasła w konfiguracji programu.
    // en: The password cannot be saved in the program's configuration.
    {kPasswordSaveFailed, "ไม่สามารถบันทึกรหัสผ่านลงในการตั้งค่าโปรแกรมได้"},
    // pl: Czy zaprogramować sterownik tym plikiem?
    // en: Program the controller with this file?
    {kFirmwareConfirm, "ต้องการโปรแกรมกล่อง ECU ด้วยไฟล์นี้หรือไม่?"},
    // pl: Wysłane strony:
    // en: Pages sent:
    {kFwPagesSent, "ส่งหน้าแล้ว:"},
    // Settings backups, restore and comparison
    // pl: Nic nie zapisano: bez wszystkich ustawień odczytanych ze sterownika nie można zrobić kopii zapasowej. Nie odczytano grup: 
    // en: Nothing was written: without all settings read from the controller no backup can be made. Groups not read: 
    {kBackupSettingsNotRead, "ไม่ได้เขียนข้อมูล: ไม่สามารถสำรองการตั้งค่าได้หากยังอ่านการตั้งค่าจากกล่องควบคุมไม่ครบ กลุ่มที่อ่านไม่ได้: "},
    // pl: Nic nie zapisano: nie można zapisać kopii zapasowej ustawień: 
    // en: Nothing was written: the settings backup cannot be saved: 
    {kBackupWriteFailed, "ไม่ได้เขียนข้อมูล: ไม่สามารถบันทึกไฟล์สำรองการตั้งค่า: "},
    // pl: Nie można utworzyć katalogu kopii zapasowych; zapis odbędzie się bez kopii: 
    // en: The backups folder cannot be created; writing goes on without a backup: 
    {kBackupNoDirectory, "ไม่สามารถสร้างโฟลเดอร์สำรองข้อมูล จะเขียนต่อโดยไม่มีไฟล์สำรอง: "},
    // pl: Czy wpisać do sterownika kopię ustawień z 
    // en: Write the settings backup of this date to the controller: 
    {kRestoreBackupQuestion, "เขียนการตั้งค่าสำรองของวันที่นี้ลงกล่องควบคุมหรือไม่: "},
    // pl: Przywróć kopię ustawień...
    // en: Restore settings backup...
    {kRestoreBackupMenu, "กู้คืนการตั้งค่าสำรอง..."},
    // pl: Przywróć kopię ustawień
    // en: Restore settings backup
    {kRestoreBackupTitle, "กู้คืนการตั้งค่าสำรอง"},
    // pl: Data i godzina
    // en: Date and time
    {kRestoreBackupDate, "วันที่และเวลา"},
    // pl: Różne ustawienia
    // en: Settings that differ
    {kRestoreBackupDifferences, "การตั้งค่าที่ต่างกัน"},
    // pl: Brak kopii zapasowych ustawień tego sterownika.
    // en: There are no settings backups of this controller.
    {kRestoreBackupNone, "ไม่มีการตั้งค่าสำรองของกล่องควบคุมนี้"},
    // pl: Przywróć
    // en: Restore
    {kRestoreBackupButton, "กู้คืน"},
    // pl: nieczytelna
    // en: unreadable
    {kRestoreBackupUnreadable, "อ่านไม่ได้"},
    // Live chart, recording and replay
    // pl: Pominięte uszkodzone wiersze zapisu: 
    // en: Damaged recording lines skipped: 
    {kReplayDamagedLines, "ข้ามบรรทัดที่เสียหายในบันทึก: "},
    // pl: Plik nie zawiera żadnej próbki diagnostyki: 
    // en: The file holds no diagnostics sample: 
    {kReplayNoSamples, "ไฟล์ไม่มีข้อมูลการวินิจฉัย: "},
    // pl: Trwa odtwarzanie zapisu diagnostyki: polecenia dla sterownika są niedostępne. Zakończ odtwarzanie, aby połączyć się ze sterownikiem.
    // en: A diagnostics recording is being replayed: commands to the controller are not available. End the replay to connect to the controller.
    {kReplayRefused, "กำลังเล่นบันทึกการวินิจฉัย: ไม่สามารถส่งคำสั่งไปยังกล่อง ECU ได้ กรุณาหยุดการเล่นเพื่อเชื่อมต่อกับกล่อง ECU"},
    // pl: Rozpocznij zapis diagnostyki...
    // en: Start diagnostics recording...
    {kRecordStart, "เริ่มบันทึกการวินิจฉัย..."},
    // pl: Zakończ zapis diagnostyki
    // en: Stop diagnostics recording
    {kRecordStop, "หยุดบันทึกการวินิจฉัย"},
    // pl: Odtwórz zapis diagnostyki...
    // en: Replay a diagnostics recording...
    {kReplayOpen, "เล่นบันทึกการวินิจฉัย..."},
    // pl: Zakończ odtwarzanie
    // en: End replay
    {kReplayLeave, "หยุดการเล่น"},
    // pl: ZAPIS
    // en: REC
    {kRecordingIndicator, "บันทึก"},
    // pl: ODTWARZANIE
    // en: REPLAY
    {kReplayIndicator, "กำลังเล่น"},
    // pl: Wykres
    // en: Chart
    {kChartCaption, "กราฟ"},
    // pl: Pauza
    // en: Pause
    {kChartPause, "หยุดชั่วคราว"},
    // pl: Wznów
    // en: Resume
    {kChartResume, "ทำต่อ"},
    // pl: Zapisy diagnostyki
    // en: Diagnostics recordings
    {kRecordingFilter, "บันทึกการวินิจฉัย"},
    // pl: Zapis diagnostyki wymaga połączenia ze sterownikiem.
    // en: Recording needs a connection to the controller.
    {kRecordNeedsLink, "การบันทึกการวินิจฉัยต้องเชื่อมต่อกับกล่อง ECU"},
    // Failure state
    // pl: Przesłane strony firmware: 
    // en: Firmware pages sent: 
    {kFlashStatePages, "หน้าเฟิร์มแวร์ที่ส่งแล้ว: "},
    // pl: Sterownik jest w trybie programowania i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    // en: The controller is in programming mode and will not run the car until a flash completes.
    {kFlashStateInLoader, "กล่อง ECU อยู่ในโหมดโปรแกรม และจะไม่ให้รถทำงานจนกว่าการโปรแกรมจะเสร็จสมบูรณ์"},
    // pl: Sterownik mógł pozostać w trybie programowania; wtedy nie odpowiada i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.
    // en: The controller may have stayed in programming mode; it then does not answer and will not run the car until a flash completes.
    {kFlashStateMaybeInLoader, "กล่อง ECU อาจค้างอยู่ในโหมดโปรแกรม ในกรณีนั้นจะไม่ตอบสนองและจะไม่ให้รถทำงานจนกว่าการโปรแกรมจะเสร็จสมบูรณ์"},
    // pl: Aby dokończyć programowanie, uruchom: 
    // en: To complete the programming, run: 
    {kFlashRecoverCommand, "หากต้องการโปรแกรมให้เสร็จ ให้รัน: "},
    // pl: Aby dokończyć programowanie, wybierz ponownie aktualizację firmware na ekranie informacji o urządzeniu: program zaproponuje zaprogramowanie sterownika w trybie programowania.
    // en: To complete the programming, choose the firmware update again on the device information screen: the program will offer to program the controller in programming mode.
    {kFlashRecoverWindow, "หากต้องการโปรแกรมให้เสร็จ ให้เลือกอัปเดตเฟิร์มแวร์อีกครั้งที่หน้าข้อมูลอุปกรณ์ โปรแกรมจะเสนอให้โปรแกรมกล่อง ECU ในโหมดโปรแกรม"},
    // pl: Sterownik nie odpowiada. Jeśli aktualizacja firmware została przerwana, czeka on w trybie programowania.\nCzy zaprogramować go od nowa całym plikiem firmware przez port 
    // en: The controller does not answer. If a firmware update was interrupted, it is waiting in programming mode.\nProgram it again with the whole firmware file through port 
    {kFlashRecoverQuestion, "กล่อง ECU ไม่ตอบสนอง หากการอัปเดตเฟิร์มแวร์ถูกขัดจังหวะ กล่องจะรออยู่ในโหมดโปรแกรม\nต้องการโปรแกรมใหม่ด้วยไฟล์เฟิร์มแวร์ทั้งไฟล์ผ่านพอร์ต "},
    // pl: Żaden sterownik w trybie programowania nie odpowiada na porcie 
    // en: No controller in programming mode answers on port 
    {kFlashRecoverNoAnswer, "ไม่มีกล่อง ECU ในโหมดโปรแกรมตอบสนองที่พอร์ต "},
    // pl: Zapisane grupy ustawień: 
    // en: Settings groups written: 
    {kWriteStateWritten, "กลุ่มการตั้งค่าที่เขียนแล้ว: "},
    // pl: Niezapisane grupy ustawień: 
    // en: Settings groups not written: 
    {kWriteStateNotWritten, "กลุ่มการตั้งค่าที่ยังไม่ได้เขียน: "},
    // pl: Nic nie zostało zapisane: sterownik ma nadal swoje dotychczasowe ustawienia.
    // en: Nothing was written: the controller still holds its previous settings.
    {kWriteStateNothing, "ไม่มีการเขียนสิ่งใด กล่อง ECU ยังคงมีการตั้งค่าเดิม"},
    // pl: Sterownik ma teraz część nowych i część dotychczasowych ustawień. Ponowny zapis tego samego pliku dokończy zmianę.
    // en: The controller now holds some new and some previous settings. Writing the same file again completes the change.
    {kWriteStateAgainFile, "ขณะนี้กล่อง ECU มีการตั้งค่าใหม่บางส่วนและการตั้งค่าเดิมบางส่วน การเขียนไฟล์เดิมอีกครั้งจะทำให้การเปลี่ยนแปลงเสร็จสมบูรณ์"},
    // pl: Sterownik ma teraz część fabrycznych i część dotychczasowych ustawień. Ponowne przywrócenie ustawień fabrycznych dokończy zmianę.
    // en: The controller now holds some factory and some previous settings. Restoring the factory settings again completes the change.
    {kWriteStateAgainFactory, "ขณะนี้กล่อง ECU มีการตั้งค่าจากโรงงานบางส่วนและการตั้งค่าเดิมบางส่วน การคืนค่าจากโรงงานอีกครั้งจะทำให้การเปลี่ยนแปลงเสร็จสมบูรณ์"},
    // pl: Wszystkie grupy zostały zapisane, ale sterownik nie potwierdził ponownego uruchomienia; nowe ustawienia zaczną działać po jego ponownym uruchomieniu.
    // en: All groups were written, but the controller did not confirm its restart; the new settings take effect once it restarts.
    {kWriteStateRestartFailed, "เขียนครบทุกกลุ่มแล้ว แต่กล่อง ECU ไม่ยืนยันการรีสตาร์ท การตั้งค่าใหม่จะมีผลเมื่อกล่องรีสตาร์ท"},
    // Bad input: settings and language files, output files, standard output
    // pl: Nie podano nazwy pliku.
    // en: No file name was given.
    {kFileNoName, "ไม่ได้ระบุชื่อไฟล์"},
    // pl: to nie jest zwykły plik
    // en: not a regular file
    {kFileNotRegular, "ไม่ใช่ไฟล์ปกติ"},
    // pl: plik jest za duży
    // en: the file is too large
    {kFileTooLarge, "ไฟล์มีขนาดใหญ่เกินไป"},
    // pl: Wartość w pliku ustawień nie jest liczbą
    // en: A value in the settings file is not a number
    {kSettingsValueNotNumber, "ค่าในไฟล์การตั้งค่าไม่ใช่ตัวเลข"},
    // pl: Wartość w pliku ustawień jest poza zakresem
    // en: A value in the settings file is out of range
    {kSettingsValueOutOfRange, "ค่าในไฟล์การตั้งค่าอยู่นอกช่วงที่อนุญาต"},
    // pl: wiersz
    // en: line
    {kSettingsFileLine, "บรรทัด"},
    // pl: liczba całkowita
    // en: a whole number
    {kSettingsWholeNumber, "จำนวนเต็ม"},
    // pl: Nie można zapisać wyników na standardowe wyjście: 
    // en: Cannot write the output to standard output: 
    {kStdoutWriteFailed, "ไม่สามารถเขียนผลลัพธ์ไปยังเอาต์พุตมาตรฐานได้: "},
    // pl: Nie można zapisać pliku zapisu diagnostyki: 
    // en: Cannot write the diagnostics recording file: 
    {kRecordingWriteFailed, "ไม่สามารถเขียนไฟล์บันทึกการวินิจฉัยได้: "},
    // pl: Zapisane dotąd próbki pozostały w pliku: 
    // en: The samples recorded so far are kept in the file: 
    {kRecordingPartKept, "ตัวอย่างที่บันทึกไว้จนถึงตอนนี้ยังอยู่ในไฟล์: "},
    // pl: Utracono połączenie ze sterownikiem podczas odczytu ustawień.
    // en: The connection to the controller was lost while reading the settings.
    {kCliLinkLostDuringRead, "การเชื่อมต่อกับตัวควบคุมขาดหายระหว่างการอ่านการตั้งค่า"},
    // pl: Mapa wtrysku w sterowniku nie zgadza się ze swoją sumą kontrolną: jej zapis został przerwany. Kopia zapasowa zachowa mapę taką, jaką sterownik ma teraz (oznaczoną jako uszkodzona), a zapis pliku ustawień lub ustawień fabrycznych zapisze ją na nowo.
    // en: The injection map in the controller does not match its check value: writing it was cut short. The backup keeps the map as the controller holds it now (marked damaged), and writing a settings file or the factory settings writes it anew.
    {kMapCheckValueWrong, "แมพการฉีดในกล่อง ECU ไม่ตรงกับค่าตรวจสอบของมัน: การเขียนแมพถูกขัดจังหวะ สำเนาสำรองจะเก็บแมพตามที่กล่อง ECU มีอยู่ตอนนี้ (ทำเครื่องหมายว่าเสียหาย) และการเขียนไฟล์การตั้งค่าหรือค่าจากโรงงานจะเขียนแมพใหม่ทั้งหมด"},
    // pl: Zapis mapy wtrysku został przerwany: mapa w sterowniku może nie zgadzać się ze swoją sumą kontrolną. Ponowny zapis zachowa ją w kopii zapasowej taką, jaką sterownik ma (oznaczoną jako uszkodzona), i zapisze mapę na nowo.
    // en: Writing the injection map was cut short: the map in the controller may not match its check value. Writing again keeps it in the backup as the controller holds it (marked damaged) and writes the map anew.
    {kWriteStateMapCut, "การเขียนแมพการฉีดถูกขัดจังหวะ: แมพในกล่อง ECU อาจไม่ตรงกับค่าตรวจสอบของมัน การเขียนอีกครั้งจะเก็บแมพไว้ในสำเนาสำรองตามที่กล่อง ECU มี (ทำเครื่องหมายว่าเสียหาย) แล้วเขียนแมพใหม่ทั้งหมด"},
    // pl: Sterownik odpowiada normalnie, więc nie jest w trybie programowania; nic nie zaprogramowano. Firmware zmienia zwykła aktualizacja (q385ctl flash PLIK, bez --recover). Port: 
    // en: The controller answers normally, so it is not in programming mode; nothing was programmed. A plain update changes its firmware (q385ctl flash FILE, without --recover). Port: 
    {kFlashRecoverControllerAnswers, "กล่อง ECU ตอบสนองตามปกติ จึงไม่ได้อยู่ในโหมดโปรแกรม ไม่ได้โปรแกรมสิ่งใด การอัปเดตตามปกติจะเปลี่ยนเฟิร์มแวร์ (q385ctl flash ไฟล์ โดยไม่มี --recover) พอร์ต: "},
    // pl: Port jest zajęty przez inny program: 
    // en: The port is in use by another program: 
    {kPortBusy, "พอร์ตถูกใช้งานโดยโปรแกรมอื่น: "},
    // pl: Zamknij program, który używa portu, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: Close the program that uses the port, or wait until it has finished, and try again.
    {kPortBusyWayOut, "ปิดโปรแกรมที่ใช้พอร์ตอยู่ หรือรอจนกว่าจะทำงานเสร็จ แล้วลองอีกครั้ง"},
    // pl: Sprawdzone porty: 
    // en: Ports tried: 
    {kCliPortsTried, "พอร์ตที่ตรวจสอบแล้ว: "},
    // pl: Nie ma żadnego portu szeregowego do sprawdzenia (podaj go opcją --port).
    // en: There is no serial port to try (name one with --port).
    {kCliNoPortsToTry, "ไม่มีพอร์ตอนุกรมให้ตรวจสอบ (ระบุด้วย --port)"},
    // pl: Sprawdź, czy kabel diagnostyczny jest podłączony do sterownika i do komputera, czy zapłon jest włączony i czy użytkownik należy do grupy dialout (sudo usermod -aG dialout $USER, potem zaloguj się ponownie).
    // en: Check that the diagnostic cable is connected to the controller and to the computer, that the ignition is on and that the user is in the dialout group (sudo usermod -aG dialout $USER, then log in again).
    {kCliControllerCheck, "ตรวจสอบว่าสายวินิจฉัยต่อกับกล่องควบคุมและคอมพิวเตอร์แล้ว เปิดสวิตช์กุญแจแล้ว และผู้ใช้อยู่ในกลุ่ม dialout (sudo usermod -aG dialout $USER แล้วเข้าสู่ระบบใหม่)"},
    // pl: Sterownik przechowuje inną wartość niż wybrana: 
    // en: The controller holds another value than the one chosen: 
    {kSetHeldOtherValue, "กล่อง ECU เก็บค่าที่ต่างจากค่าที่เลือก: "},
    // pl: Wartość została zapisana, ale nie udało się jej odczytać ze sterownika; sprawdź połączenie i odczytaj ustawienia ponownie: 
    // en: The value was written, but it could not be read back from the controller; check the connection and read the settings again: 
    {kSetNotReadBack, "เขียนค่าแล้ว แต่ไม่สามารถอ่านกลับจากกล่อง ECU ได้ ตรวจสอบการเชื่อมต่อแล้วอ่านการตั้งค่าอีกครั้ง: "},
    // pl: Ta wartość nie jest dostępna dla czujnika temperatury ustawionego w sterowniku; nic nie zostało zapisane: 
    // en: This value is not available for the temperature sensor set in the controller; nothing was written: 
    {kSetNotOfferedForSensor, "ค่านี้ใช้ไม่ได้กับเซ็นเซอร์อุณหภูมิที่ตั้งไว้ในกล่อง ECU ไม่มีการเขียนข้อมูลใด ๆ: "},
    // pl: Sterownik nie przechowuje tego ustawienia: 
    // en: The controller does not keep this setting: 
    {kSettingNotKept, "ตัวควบคุมไม่เก็บการตั้งค่านี้: "},
    // pl: To ustawienie wymaga oprogramowania sterownika w wersji 2.0 lub nowszej; wersja sterownika: 
    // en: This setting needs controller firmware 2.0 or later; the controller's version: 
    {kSettingNeedsFirmware2, "การตั้งค่านี้ต้องใช้เฟิร์มแวร์ตัวควบคุมรุ่น 2.0 ขึ้นไป; รุ่นของตัวควบคุม: "},
    // pl: Sterownik ma już zapisane dane montażowe zakładu: 
    // en: The controller already holds the installation data of the workshop: 
    {kMountDataLocked, "ตัวควบคุมมีข้อมูลการติดตั้งของอู่อยู่แล้ว: "},
    // pl: Nazwę zakładu można zmienić dopiero po skasowaniu danych montażowych hasłem instalatora (install-data clear).
    // en: The workshop name can be changed only after the installation data have been cleared with the installer password (install-data clear).
    {kMountDataClearFirst, "เปลี่ยนชื่ออู่ได้หลังจากลบข้อมูลการติดตั้งด้วยรหัสผ่านผู้ติดตั้งแล้วเท่านั้น (install-data clear)"},
    // pl: Podaj obecne hasło instalatora:
    // en: Enter the current installer password:
    {kCurrentPasswordPrompt, "ป้อนรหัสผ่านผู้ติดตั้งปัจจุบัน:"},
    // pl: Nie można odczytać pliku konfiguracji programu: 
    // en: The program's configuration file cannot be read: 
    {kConfigUnreadable, "ไม่สามารถอ่านไฟล์การตั้งค่าของโปรแกรม: "},
    // pl: Plik pozostał bez zmian i hasło instalatora nie może zostać sprawdzone. Napraw lub usuń ten plik; po usunięciu obowiązuje znowu hasło producenta, a nazwa zakładu i ostatni port zostają zapomniane.
    // en: The file was left as it is, and the installer password cannot be checked. Repair or remove the file; once it is removed the maker's password applies again, and the workshop name and the last port are forgotten.
    {kConfigUnreadableWayOut, "ไฟล์ยังคงเดิม และไม่สามารถตรวจสอบรหัสผ่านผู้ติดตั้งได้ ซ่อมหรือลบไฟล์นี้ เมื่อลบแล้วจะใช้รหัสผ่านของผู้ผลิตอีกครั้ง และชื่ออู่กับพอร์ตล่าสุดจะถูกลืม"},
    // pl: plik jest uszkodzony
    // en: the file is damaged
    {kFileDamaged, "ไฟล์เสียหาย"},
    // pl: zapisane hasło instalatora jest uszkodzone
    // en: the stored installer password is damaged
    {kPasswordValueDamaged, "รหัสผ่านผู้ติดตั้งที่บันทึกไว้เสียหาย"},
    // pl: Silnik nie pracuje: sterownik nie podaje obrotów ani czasów wtrysku. Uruchom silnik, rozgrzej go i pozostaw na wolnych obrotach, a potem uruchom kalibrację ponownie.
    // en: The engine is not running: the controller reports no engine speed and no injection times. Start the engine, let it warm up and idle, then start the calibration again.
    {kCalibEngineStopped, "เครื่องยนต์ไม่ทำงาน: ตัวควบคุมไม่รายงานรอบเครื่องและเวลาฉีด สตาร์ทเครื่องยนต์ อุ่นเครื่องและปล่อยให้เดินเบา แล้วเริ่มการปรับเทียบอีกครั้ง"},
    // pl: Poprawka nie jest liczbą: 
    // en: The correction is not a number: 
    {kCorrectionNotNumber, "ค่าแก้ไขไม่ใช่ตัวเลข: "},
    // pl: Poprawka musi mieścić się w zakresie -3.00 … 6.00 ms: 
    // en: The correction must be within -3.00 … 6.00 ms: 
    {kCorrectionOutOfRange, "ค่าแก้ไขต้องอยู่ในช่วง -3.00 … 6.00 ms: "},
    // pl: Nieznane polecenie: 
    // en: Unknown command: 
    {kCliUnknownCommand, "ไม่รู้จักคำสั่ง: "},
    // pl: Nieznana opcja: 
    // en: Unknown option: 
    {kCliUnknownOption, "ไม่รู้จักตัวเลือก: "},
    // pl: Brak wartości dla: 
    // en: A value is missing for: 
    {kCliMissingValue, "ไม่มีค่าสำหรับ: "},
    // pl: Nie podano polecenia.
    // en: No command given.
    {kCliNoCommand, "ไม่ได้ระบุคำสั่ง"},
    // pl: Polecenia i opcje opisuje: q385ctl --help
    // en: The commands and options are described by: q385ctl --help
    {kCliSeeHelp, "ดูคำสั่งและตัวเลือกได้ที่: q385ctl --help"},
    // pl: Nie można zapisać śladu łącza do pliku: 
    // en: Cannot write the line trace to the file: 
    {kTraceFileFailed, "ไม่สามารถเขียนบันทึกการสื่อสารลงไฟล์: "},
    // pl: Tego nie można teraz przerwać; kończę.
    // en: This cannot be stopped now; finishing.
    {kCannotStopNow, "ไม่สามารถหยุดได้ในขณะนี้ กำลังดำเนินการให้เสร็จ"},
    // pl: Plik firmware jest przeznaczony dla innej rodziny sterowników. Rodzina pliku: 
    // en: The firmware file is meant for another controller family. The file's family: 
    {kFirmwareWrongFamily, "ไฟล์เฟิร์มแวร์นี้สำหรับตระกูลกล่องควบคุมอื่น ตระกูลของไฟล์: "},
    // pl: Rodzina sterownika: 
    // en: The controller's family: 
    {kFirmwareControllerFamily, "ตระกูลของกล่องควบคุม: "},
    // pl: Plik języka jest uszkodzony lub nie można go odczytać; teksty są wyświetlane po polsku: 
    // en: The language file is damaged or cannot be read; texts are shown in Polish: 
    {kLangFileDamaged, "ไฟล์ภาษาเสียหายหรืออ่านไม่ได้ ข้อความจะแสดงเป็นภาษาโปแลนด์: "},
    // pl: Kalibracja przerwana: sterownik zachował poprawkę z pierwszego przebiegu: 
    // en: Calibration stopped: the controller keeps the correction of the first pass: 
    {kCalibStoppedFirstPass, "การปรับเทียบถูกหยุด: กล่องควบคุมยังคงค่าแก้ไขจากรอบแรก: "},
    // pl: Nie ma ekranu: okno q385 potrzebuje wyświetlacza (DISPLAY lub WAYLAND_DISPLAY). Bez niego te same prace wykonuje q385ctl w wierszu poleceń, a q385 --screenshots KATALOG zapisuje obrazy ekranów.
    // en: No display: the q385 window needs one (DISPLAY or WAYLAND_DISPLAY). Without it, q385ctl does the same work on the command line, and q385 --screenshots DIRECTORY saves pictures of the screens.
    {kNoDisplay, "ไม่มีจอแสดงผล: หน้าต่าง q385 ต้องใช้จอแสดงผล (DISPLAY หรือ WAYLAND_DISPLAY) หากไม่มี q385ctl ทำงานเดียวกันได้จากบรรทัดคำสั่ง และ q385 --screenshots ไดเรกทอรี จะบันทึกภาพหน้าจอทั้งหมด"},
    // pl: Baza warsztatu nie zapisuje tej pracy ze sterownikiem: 
    // en: The workshop database is not recording this work with the controller: 
    {kWorkshopNotRecorded, "ฐานข้อมูลอู่ไม่ได้บันทึกงานนี้กับชุดควบคุม: "},
    // pl: Praca ze sterownikiem trwa dalej; wpisy zapisane w bazie wcześniej pozostają bez zmian. Zwolnij miejsce na dysku lub popraw uprawnienia albo wskaż inny plik bazy opcją --db.
    // en: Work with the controller goes on; the entries recorded earlier stay as they were. Free disk space or fix the permissions, or name another database file with --db.
    {kWorkshopNotRecordedWayOut, "งานกับชุดควบคุมดำเนินต่อไป รายการที่บันทึกไว้ก่อนหน้านี้ยังคงเดิม โปรดเพิ่มพื้นที่ดิสก์หรือแก้ไขสิทธิ์ หรือระบุไฟล์ฐานข้อมูลอื่นด้วย --db"},
    // pl: Baza warsztatu była do końca pracy zajęta przez inny program, więc zdarzenia tej pracy ze sterownikiem nie zostały w niej zapisane: 
    // en: The workshop database was held by another program until the end of the work, so the events of this work with the controller were not recorded in it: 
    {kWorkshopBusyEventsLost, "ฐานข้อมูลอู่ถูกโปรแกรมอื่นใช้งานอยู่จนจบงาน จึงไม่ได้บันทึกเหตุการณ์ของงานนี้กับชุดควบคุมลงในฐานข้อมูล: "},
    // pl: Praca ze sterownikiem nie zależy od bazy. Zamknij inny program, który używa bazy warsztatu, zanim zaczniesz następną pracę.
    // en: The work with the controller does not depend on the database. Close the other program that uses the workshop database before you start the next work.
    {kWorkshopBusyEventsLostWayOut, "งานกับชุดควบคุมไม่ขึ้นกับฐานข้อมูล ปิดโปรแกรมอื่นที่ใช้ฐานข้อมูลอู่ก่อนเริ่มงานถัดไป"},
    // pl: plik bazy lub jej katalog jest tylko do odczytu
    // en: the database file or its folder is read-only
    {kWorkshopReadOnly, "ไฟล์ฐานข้อมูลหรือโฟลเดอร์เป็นแบบอ่านอย่างเดียว"},
    // pl: brak miejsca na dysku
    // en: the disk is full
    {kWorkshopFull, "ดิสก์เต็ม"},
    // pl: plik bazy jest uszkodzony
    // en: the database file is damaged
    {kWorkshopDamaged, "ไฟล์ฐานข้อมูลเสียหาย"},
    // pl: baza jest zajęta przez inny program
    // en: another program holds the database
    {kWorkshopBusy, "โปรแกรมอื่นกำลังใช้ฐานข้อมูล"},
    // pl: nie można otworzyć pliku bazy
    // en: the database file cannot be opened
    {kWorkshopCannotOpen, "ไม่สามารถเปิดไฟล์ฐานข้อมูล"},
    // pl: Plik bazy warsztatu był uszkodzony i został przeniesiony (nie usunięty) do: 
    // en: The workshop database file was damaged and has been moved (not deleted) to: 
    {kWorkshopMovedAside, "ไฟล์ฐานข้อมูลอู่เสียหายและถูกย้าย (ไม่ได้ลบ) ไปที่: "},
    // pl: Rozpoczęto nową bazę warsztatu; praca ze sterownikiem trwa dalej i jest w niej zapisywana.
    // en: A new workshop database was started; work with the controller goes on and is recorded in it.
    {kWorkshopNewStarted, "เริ่มฐานข้อมูลอู่ใหม่แล้ว งานกับชุดควบคุมดำเนินต่อไปและถูกบันทึกในฐานข้อมูลใหม่"},
    // pl: Numer VIN musi mieć 17 znaków: cyfry i litery A–Z bez I, O i Q: 
    // en: A VIN has 17 characters: digits and the letters A–Z without I, O and Q: 
    {kVinInvalid, "หมายเลข VIN ต้องมี 17 ตัวอักษร: ตัวเลขและตัวอักษร A–Z ยกเว้น I, O และ Q: "},
    // pl: Podaj co najmniej jedną daną pojazdu: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    // en: Give at least one vehicle detail: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone.
    {kVehicleNothingToSet, "ระบุข้อมูลรถอย่างน้อยหนึ่งรายการ: --plate, --vin, --make, --model, --engine, --year, --odometer, --owner, --phone"},
    // pl: Zapisano pojazd sterownika: 
    // en: Vehicle of the controller saved: 
    {kVehicleSaved, "บันทึกรถของชุดควบคุมแล้ว: "},
    // pl: Do tego sterownika nie przypisano pojazdu: 
    // en: No vehicle is attached to this controller: 
    {kVehicleNone, "ยังไม่ได้กำหนดรถให้กับชุดควบคุมนี้: "},
    // pl: Usunięto właściciela i telefon pojazdu sterownika: 
    // en: Owner and phone erased from the vehicle of controller: 
    {kVehicleForgotten, "ลบชื่อเจ้าของและโทรศัพท์ของรถของชุดควบคุมแล้ว: "},
    // pl: Żaden pojazd w bazie warsztatu nie pasuje do: 
    // en: No vehicle in the workshop database matches: 
    {kVehicleNoMatch, "ไม่มีรถในฐานข้อมูลอู่ที่ตรงกับ: "},
    // pl: Nie zapisano pojazdu w bazie warsztatu: 
    // en: The vehicle was not saved in the workshop database: 
    {kVehicleNotSaved, "ไม่ได้บันทึกรถในฐานข้อมูลอู่: "},
    // pl: Brak wizyt w bazie warsztatu.
    // en: No visits in the workshop database.
    {kWorkshopNoVisits, "ไม่มีการเข้ารับบริการในฐานข้อมูลอู่"},
    // pl: Baza warsztatu jeszcze nie istnieje: 
    // en: The workshop database does not exist yet: 
    {kWorkshopDbMissing, "ยังไม่มีฐานข้อมูลอู่: "},
    // pl: Nie można odczytać bazy warsztatu: 
    // en: The workshop database cannot be read: 
    {kWorkshopDbUnreadable, "ไม่สามารถอ่านฐานข้อมูลอู่: "},
    // pl: Ta wizyta nie ma kopii ustawień w bazie warsztatu: 
    // en: This visit has no settings backup in the workshop database: 
    {kWorkshopVisitNoBackup, "การเข้ารับบริการนี้ไม่มีสำเนาการตั้งค่าในฐานข้อมูลอู่: "},
    // pl: Baza warsztatu jest spójna: 
    // en: The workshop database is sound: 
    {kWorkshopCheckOk, "ฐานข้อมูลอู่สมบูรณ์: "},
    // pl: Baza warsztatu jest uszkodzona: 
    // en: The workshop database is damaged: 
    {kWorkshopCheckFailed, "ฐานข้อมูลอู่เสียหาย: "},
    // pl: Kopia bazy warsztatu zapisana: 
    // en: Copy of the workshop database written: 
    {kWorkshopCopied, "บันทึกสำเนาฐานข้อมูลอู่แล้ว: "},
    // pl: Nie można zapisać kopii bazy warsztatu; plik docelowy pozostał bez zmian: 
    // en: The copy of the workshop database cannot be written; the target file is unchanged: 
    {kWorkshopCopyFailed, "ไม่สามารถเขียนสำเนาฐานข้อมูลอู่ ไฟล์ปลายทางไม่เปลี่ยนแปลง: "},
    // pl: Kopie ustawień w bazie warsztatu:
    // en: Settings backups in the workshop database:
    {kWorkshopBackupsHeader, "สำเนาการตั้งค่าในฐานข้อมูลอู่:"},
    // pl: Baza warsztatu nie ma ustawień tego sterownika z pełnego odczytu; podłącz sterownik i utwórz raport bez QUERY: 
    // en: The workshop database holds no settings of a full read of this controller; connect it and make the report without QUERY: 
    {kWorkshopNoSnapshot, "ฐานข้อมูลอู่ไม่มีการตั้งค่าจากการอ่านครบถ้วนของชุดควบคุมนี้ โปรดเชื่อมต่อชุดควบคุมแล้วสร้างรายงานโดยไม่ระบุ QUERY: "},
    // pl: Nie sprawdzono bazy warsztatu: 
    // en: The workshop database was not checked: 
    {kWorkshopNotChecked, "ไม่ได้ตรวจสอบฐานข้อมูลอู่: "},
    // pl: trzyma ją inny program
    // en: another program holds it
    {kWorkshopHeldBy, "โปรแกรมอื่นกำลังใช้อยู่"},
    // pl: utworzyła ją nowsza wersja programu: schemat 
    // en: made by a newer version of the program: schema 
    {kWorkshopNewerSchema, "สร้างโดยโปรแกรมรุ่นที่ใหม่กว่า: สคีมา "},
    // pl: , ten program zna 
    // en: , this program knows 
    {kWorkshopSchemaKnown, ", โปรแกรมนี้รู้จัก "},
    // pl: to potok nazwany (FIFO), nie zwykły plik
    // en: a named pipe (FIFO), not a regular file
    {kWorkshopIsFifo, "เป็นไปป์แบบมีชื่อ (FIFO) ไม่ใช่ไฟล์ธรรมดา"},
    // pl: to katalog, nie zwykły plik
    // en: a directory, not a regular file
    {kWorkshopIsDirectory, "เป็นโฟลเดอร์ ไม่ใช่ไฟล์ธรรมดา"},
    // pl: to plik urządzenia, nie zwykły plik
    // en: a device, not a regular file
    {kWorkshopIsDevice, "เป็นอุปกรณ์ ไม่ใช่ไฟล์ธรรมดา"},
    // pl: to nie jest baza warsztatu (ani plik SQLite)
    // en: not a workshop database (not an SQLite file)
    {kWorkshopNotSqlite, "ไม่ใช่ฐานข้อมูลอู่ (ไม่ใช่ไฟล์ SQLite)"},
    // pl: to nie jest baza warsztatu (to plik SQLite innego programu)
    // en: not a workshop database (another program's SQLite file)
    {kWorkshopOtherSqlite, "ไม่ใช่ฐานข้อมูลอู่ (เป็นไฟล์ SQLite ของโปรแกรมอื่น)"},
    // pl: to nie jest baza warsztatu (plik SQLite bez jej oznaczenia, którego nie da się odczytać)
    // en: not a workshop database (an SQLite file without its mark that cannot be read)
    {kWorkshopUnreadableSqlite, "ไม่ใช่ฐานข้อมูลอู่ (ไฟล์ SQLite ที่ไม่มีเครื่องหมายของฐานข้อมูลอู่และอ่านไม่ได้)"},
    // pl: Praca ze sterownikiem trwa dalej. 
    // en: Work with the controller goes on. 
    {kWorkshopWorkGoesOn, "งานกับชุดควบคุมดำเนินต่อไป "},
    // pl: Wpisy zapisane wcześniej pozostają bez zmian. Zamknij drugi program, który używa pliku bazy, albo poczekaj, aż skończy, i spróbuj ponownie.
    // en: The entries recorded earlier stay as they were. Close the other program that uses the database file, or wait until it has finished, and try again.
    {kWorkshopBusyAdvice, "รายการที่บันทึกไว้ก่อนหน้านี้ยังคงเดิม ปิดโปรแกรมอื่นที่ใช้ไฟล์ฐานข้อมูล หรือรอให้ทำงานเสร็จ แล้วลองอีกครั้ง"},
    // pl: Plik pozostał bez zmian. Użyj nowszej wersji programu albo wskaż inny plik bazy opcją --db.
    // en: The file was left unchanged. Use the newer version of the program, or name another database file with --db.
    {kWorkshopNewerAdvice, "ไฟล์ไม่ถูกเปลี่ยนแปลง ใช้โปรแกรมรุ่นที่ใหม่กว่า หรือระบุไฟล์ฐานข้อมูลอื่นด้วย --db"},
    // pl: Plik pozostał bez zmian. Wskaż plik bazy warsztatu opcją --db albo przenieś ten plik w inne miejsce.
    // en: The file was left unchanged. Name the workshop database file with --db, or move this file out of the way.
    {kWorkshopNotOursAdvice, "ไฟล์ไม่ถูกเปลี่ยนแปลง ระบุไฟล์ฐานข้อมูลอู่ด้วย --db หรือย้ายไฟล์นี้ไปที่อื่น"},
    // pl: Popraw uprawnienia lub ścieżkę albo wskaż inny plik bazy opcją --db.
    // en: Fix the permissions or the path, or name another database file with --db.
    {kWorkshopCannotOpenAdvice, "แก้ไขสิทธิ์หรือพาธ หรือระบุไฟล์ฐานข้อมูลอื่นด้วย --db"},
    // pl: Nie usuwaj tego pliku: odłóż go na bok i, jeśli ją masz, wstaw w jego miejsce kopię zrobioną wcześniej poleceniem workshop backup.
    // en: Do not delete this file: put it aside and, if you have one, put a copy made earlier with workshop backup in its place.
    {kWorkshopDamagedAdvice, "อย่าลบไฟล์นี้ เก็บแยกไว้ และหากมี ให้นำสำเนาที่ทำไว้ก่อนหน้านี้ด้วย workshop backup มาวางแทนที่"},
    // pl: Kopia ustawień z wizyty 
    // en: The settings backup of visit 
    {kBackupAltered, "สำเนาการตั้งค่าของการเข้ารับบริการ "},
    // pl:  zmieniła się od chwili zapisania: SHA-256 zapisany 
    // en:  has changed since it was kept: SHA-256 kept 
    {kBackupAlteredKept, " เปลี่ยนไปตั้งแต่ถูกเก็บไว้: SHA-256 ที่เก็บไว้ "},
    // pl: , obecny 
    // en: , now 
    {kBackupAlteredNow, ", ตอนนี้ "},
    // pl: Nic nie wpisano do sterownika; wybierz inną kopię.
    // en: Nothing was written to the controller; choose another backup.
    {kBackupAlteredNothing, "ไม่ได้เขียนสิ่งใดลงในชุดควบคุม โปรดเลือกสำเนาอื่น"},
    // pl: zmieniona
    // en: changed
    {kRestoreBackupAltered, "ถูกเปลี่ยน"},
    // pl: Raport z montażu instalacji gazowej
    // en: Gas installation report
    {kReportTitle, "รายงานการติดตั้งระบบแก๊ส"},
    // pl: Zakład
    // en: Workshop
    {kReportWorkshop, "อู่ติดตั้ง"},
    // pl: Instalator
    // en: Installer
    {kReportInstaller, "ช่างติดตั้ง"},
    // pl: Data raportu
    // en: Report date
    {kReportDate, "วันที่ออกรายงาน"},
    // pl: Pojazd
    // en: Vehicle
    {kReportVehicle, "รถยนต์"},
    // pl: Nr rejestracyjny
    // en: Registration plate
    {kReportPlate, "ทะเบียนรถ"},
    // pl: Numer VIN
    // en: VIN number
    {kReportVin, "หมายเลข VIN"},
    // pl: Marka i model
    // en: Make and model
    {kReportMakeModel, "ยี่ห้อและรุ่น"},
    // pl: Silnik [cm3]
    // en: Engine [cm3]
    {kReportEngine, "เครื่องยนต์ [cm3]"},
    // pl: Rok produkcji
    // en: Year
    {kReportYear, "ปีที่ผลิต"},
    // pl: Przebieg [km]
    // en: Odometer [km]
    {kReportOdometer, "เลขไมล์ [km]"},
    // pl: Właściciel
    // en: Owner
    {kReportOwner, "เจ้าของรถ"},
    // pl: Telefon
    // en: Phone
    {kReportPhone, "โทรศัพท์"},
    // pl: Sterownik
    // en: Controller
    {kReportController, "กล่อง ECU"},
    // pl: Dane montażowe
    // en: Installation data
    {kReportInstallation, "ข้อมูลการติดตั้ง"},
    // pl: Data montażu instalacji
    // en: Installation date
    {kReportMountDate, "วันที่ติดตั้ง"},
    // pl: Montował
    // en: Installed by
    {kReportMountName, "ติดตั้งโดย"},
    // pl: Dysze wtryskiwaczy gazowych [mm]
    // en: Gas injector nozzles [mm]
    {kReportInjectorSize, "นมหนูหัวฉีดแก๊ส [mm]"},
    // pl: Pojemność skokowa [cm3]
    // en: Engine capacity [cm3]
    {kReportEngineCapacity, "ความจุกระบอกสูบ [cm3]"},
    // pl: Ustawienia główne
    // en: Main settings
    {kReportMainSettings, "การตั้งค่าหลัก"},
    // pl: Poprawki i kalibracja
    // en: Corrections and calibration
    {kReportCorrections, "ค่าปรับแก้และการปรับเทียบ"},
    // pl: Ostatnia kalibracja
    // en: Last calibration
    {kReportLastCalibration, "การปรับเทียบครั้งล่าสุด"},
    // pl: brak danych
    // en: not known
    {kReportNotKnown, "ไม่มีข้อมูล"},
    // pl: Mapa wtrysku [%]
    // en: Injection map [%]
    {kReportMap, "แมพการฉีด [%]"},
    // pl: Obroty silnika [obr/min]
    // en: Engine speed [rpm]
    {kReportAxisRpm, "รอบเครื่องยนต์ [รอบ/นาที]"},
    // pl: Czas wtrysku benzyny [ms]
    // en: Petrol injection time [ms]
    {kReportAxisPetrol, "เวลาฉีดเบนซิน [ms]"},
    // pl: Błędy przy ostatnim odczycie
    // en: Errors at the last read
    {kReportErrors, "รหัสข้อผิดพลาดจากการอ่านครั้งล่าสุด"},
    // pl: Nie odczytano
    // en: Not read
    {kReportErrorsNotRead, "ไม่ได้อ่าน"},
    // pl: Przerwana praca przy sterowniku
    // en: Interrupted work on the controller
    {kReportUnfinished, "งานกับชุดควบคุมที่ถูกขัดจังหวะ"},
    // pl: rozpoczęto i nie zakończono; odczytaj sterownik i powtórz tę pracę
    // en: started and not finished; read the controller and do this work again
    {kReportUnfinishedLine, "เริ่มแล้วแต่ไม่เสร็จสิ้น อ่านค่าชุดควบคุมแล้วทำงานนี้ซ้ำ"},
    // pl: Następny przegląd instalacji
    // en: Next inspection of the installation
    {kReportNextInspection, "เช็คระยะครั้งถัดไป"},
    // pl: h jazdy na LPG
    // en: h of driving on LPG
    {kReportHoursOnGas, "ชม. ของการขับด้วย LPG"},
    // pl: Podpis instalatora
    // en: Installer's signature
    {kReportSignature, "ลายมือชื่อช่างติดตั้ง"},
    // pl: Nie można zapisać raportu: 
    // en: The report cannot be written: 
    {kReportWriteFailed, "ไม่สามารถบันทึกรายงานได้: "},
    // pl: Plik raportu nie został utworzony ani zmieniony; sprawdź katalog i wolne miejsce, a potem utwórz raport ponownie.
    // en: The report file was neither created nor changed; check the directory and the free space, then make the report again.
    {kReportFileUnchanged, "ไฟล์รายงานไม่ได้ถูกสร้างหรือแก้ไข ตรวจสอบโฟลเดอร์และพื้นที่ว่าง แล้วสร้างรายงานอีกครั้ง"},
    // pl: Raport zapisuje się do pliku .pdf lub .html: 
    // en: The report is written to a .pdf or .html file: 
    {kReportBadExtension, "รายงานบันทึกเป็นไฟล์ .pdf หรือ .html เท่านั้น: "},
    // pl: Raport zapisanego pojazdu wymaga bazy danych warsztatu, której ta wersja programu nie ma; nic nie zostało zapisane. Bez QUERY raport powstaje dla podłączonego sterownika.
    // en: A report of a stored vehicle needs the workshop database, which this version of the program does not have; nothing was written. Without QUERY the report is made for the connected controller.
    {kReportNeedsDatabase, "รายงานของรถที่บันทึกไว้ต้องใช้ฐานข้อมูลของอู่ ซึ่งโปรแกรมรุ่นนี้ไม่มี ไม่มีการบันทึกไฟล์ใด ๆ หากไม่ระบุ QUERY รายงานจะสร้างจากกล่อง ECU ที่เชื่อมต่ออยู่"},
    {kEditMenu, "แก้ไข"},
    {kUndo, "เลิกทำ"},
    {kRedo, "ทำซ้ำ"},
    {kUndoNeedsLink, "การเลิกทำและทำซ้ำต้องเชื่อมต่อกับกล่อง ECU ยังไม่มีการเปลี่ยนแปลงใด ๆ เชื่อมต่อแล้วลองอีกครั้ง"},
    {kUndoMapFailed, "กล่อง ECU ไม่รับค่าแมพการฉีดที่นำกลับมา หน้าจอแสดงค่าที่กล่อง ECU เก็บไว้ ลองอีกครั้ง"},
    {kUndoCurveFailed, "กล่อง ECU ไม่รับค่าปรับแก้ตามเวลาฉีดที่นำกลับมา หน้าจอแสดงค่าที่กล่อง ECU เก็บไว้ ลองอีกครั้ง"},
    // pl: T. LPG [°C]
    // en: LPG temp. [°C]
    {kGasTempDialCelsius, "อุณหภูมิ LPG [°C]"},
    // pl: Praca na LPG
    // en: Running on LPG
    {kChartGasBand, "ทำงานด้วย LPG"},
    // pl: Skala słupków:
    // en: Bar scale:
    {kBarScaleLabel, "สเกลแท่ง:"},
    // pl: dopasowana
    // en: fitted
    {kBarScaleFitted, "ปรับตามค่า"},
    // pl: Obroty [rpm]
    // en: Engine speed [rpm]
    {kMapSpeedAxis, "รอบเครื่อง [rpm]"},
    // pl: Czas wtrysku benzyny [ms]
    // pl: mniej gazu
    // en: less gas
    {kMapLessGas, "แก๊สน้อยลง"},
    // pl: więcej gazu
    // en: more gas
    {kMapMoreGas, "แก๊สมากขึ้น"},
    // pl: Punkty w pasmach obciążenia (benzyna / LPG); zielone: dość do obliczenia
    // en: Points per load band (petrol / LPG); green: enough to compute
    {kMapCreateBandPoints, "จำนวนจุดในแต่ละช่วงภาระ (เบนซิน / LPG); สีเขียว: พอสำหรับคำนวณ"},
    // pl: Kliknij, aby zobaczyć kody błędów sterownika
    // en: Click to see the controller's error codes
    {kOpenErrorCodesTip, "คลิกเพื่อดูรหัสข้อผิดพลาดของกล่องควบคุม"},
    // pl: Wygląd
    // en: Appearance
    {kThemeMenu, "รูปลักษณ์"},
    // pl: Jak pulpit
    // en: As the desktop
    {kThemeDesktop, "ตามเดสก์ท็อป"},
    // pl: Jasny
    // en: Light
    {kThemeLight, "สว่าง"},
    // pl: Ciemny
    // en: Dark
    {kThemeDark, "มืด"},
    // pl: Jednostka: 
    // en: Unit: 
    {kTipUnit, "หน่วย: "},
    // pl: Zakres: 
    // en: Range: 
    {kTipRange, "ช่วง: "},
    // pl: , krok 
    // en: , step 
    {kTipStep, ", ขั้นละ "},
    // pl: Do wyboru: 
    // en: Choices: 
    {kTipChoices, "ตัวเลือก: "},
    // pl: Zaznaczone: włączone, puste: wyłączone
    // en: Ticked: on, clear: off
    {kTipCheckBox, "ทำเครื่องหมาย: เปิด, ว่าง: ปิด"},
    // pl: obr/min
    // en: rpm
    {kUnitRpm, "รอบ/นาที"},
    // pl: sek
    // en: s
    {kUnitSecond, "วินาที"},
    // The workshop screen and the vehicle dialog
    // pl: Warsztat
    // en: Workshop
    {kWsScreen, "อู่ซ่อม"},
    // pl: Szukaj (nr rejestracyjny, VIN, numer seryjny, właściciel):
    // en: Search (plate, VIN, serial number, owner):
    {kWsSearchLabel, "ค้นหา (ทะเบียนรถ, VIN, หมายเลขซีเรียล, เจ้าของ):"},
    // pl: Ostatnia wizyta
    // en: Last visit
    {kWsColLastVisit, "เข้ารับบริการล่าสุด"},
    // pl: Data wizyty
    // en: Visit date
    {kWsColDate, "วันที่เข้ารับบริการ"},
    // pl: Program
    // en: Program
    {kWsColProgram, "โปรแกรม"},
    // pl: Wersja oprogramowania
    // en: Firmware version
    {kWsColFirmware, "เวอร์ชันเฟิร์มแวร์"},
    // pl: Zdarzenia
    // en: Events
    {kWsColEvents, "เหตุการณ์"},
    // pl: Godzina
    // en: Time
    {kWsColTime, "เวลา"},
    // pl: Rodzaj
    // en: Kind
    {kWsColKind, "ประเภท"},
    // pl: Wynik
    // en: Result
    {kWsColResult, "ผลลัพธ์"},
    // pl: Szczegóły
    // en: Details
    {kWsColDetail, "รายละเอียด"},
    // pl: nieudane
    // en: failed
    {kWsResultFailed, "ไม่สำเร็จ"},
    // pl: nieudane: 
    // en: failed: 
    {kWsFailedCount, "ไม่สำเร็จ: "},
    // pl: nie dokończono
    // en: not finished
    {kWsResultUnfinished, "ไม่เสร็จสิ้น"},
    // pl: nie dokończone: 
    // en: not finished: 
    {kWsUnfinishedCount, "ไม่เสร็จสิ้น: "},
    // pl: odczyt
    // en: read
    {kWsKindRead, "อ่านค่า"},
    // pl: zapis
    // en: write
    {kWsKindWrite, "เขียนค่า"},
    // pl: kopia ustawień
    // en: settings backup
    {kWsKindBackup, "สำรองค่าตั้ง"},
    // pl: kalibracja
    // en: calibration
    {kWsKindCalibration, "การปรับเทียบ"},
    // pl: mapa wtrysku
    // en: injection map
    {kWsKindMap, "แผนที่การฉีด"},
    // pl: korekty
    // en: corrections
    {kWsKindCorrections, "ค่าชดเชย"},
    // pl: kody błędów
    // en: error codes
    {kWsKindErrors, "รหัสข้อผิดพลาด"},
    // pl: kasowanie błędów
    // en: errors cleared
    {kWsKindErrorsCleared, "ลบรหัสข้อผิดพลาด"},
    // pl: aktualizacja oprogramowania
    // en: firmware update
    {kWsKindFirmware, "อัปเดตเฟิร์มแวร์"},
    // pl: ustawienia fabryczne
    // en: factory settings
    {kWsKindFactoryReset, "ค่าจากโรงงาน"},
    // pl: przegląd
    // en: inspection
    {kWsKindInspection, "การตรวจเช็ก"},
    // pl: dane montażowe
    // en: installation data
    {kWsKindInstallation, "ข้อมูลการติดตั้ง"},
    // pl: trwa
    // en: in progress
    {kWsVisitGoingOn, "กำลังดำเนินการ"},
    // pl: Nic nie znaleziono.
    // en: Nothing found.
    {kWsNothingFound, "ไม่พบข้อมูล"},
    // pl: Baza warsztatu jest jeszcze pusta: powstaje przy pierwszym połączeniu ze sterownikiem. Plik: 
    // en: The workshop database is still empty: it is created at the first connection to a controller. File: 
    {kWsNoDatabase, "ฐานข้อมูลอู่ยังว่างอยู่ จะถูกสร้างเมื่อเชื่อมต่อกล่องควบคุมครั้งแรก ไฟล์: "},
    // pl: Nie można odczytać bazy warsztatu; praca ze sterownikiem trwa bez niej: 
    // en: The workshop database cannot be read; work with the controller goes on without it: 
    {kWsCannotOpen, "อ่านฐานข้อมูลอู่ไม่ได้ การทำงานกับกล่องควบคุมดำเนินต่อโดยไม่ใช้ฐานข้อมูล: "},
    // pl: Program nie prowadzi bazy warsztatu (tryb demonstracyjny lub brak pliku bazy).
    // en: The program keeps no workshop database (demonstration mode or no database file).
    {kWsNoRecord, "โปรแกรมไม่ได้บันทึกฐานข้อมูลอู่ (โหมดสาธิต หรือไม่มีไฟล์ฐานข้อมูล)"},
    // pl: Przywróć kopię z tej wizyty
    // en: Restore this visit's backup
    {kWsRestoreButton, "กู้คืนข้อมูลสำรองของการเข้ารับบริการนี้"},
    // pl: Raport...
    // en: Report...
    {kWsReportButton, "รายงาน..."},
    // pl: Pojazd...
    // en: Vehicle...
    {kWsVehicleButton, "รถยนต์..."},
    // pl: Zapomnij właściciela
    // en: Forget the owner
    {kWsForgetButton, "ลบข้อมูลเจ้าของ"},
    // pl: Przy tej wizycie nie zachowano kopii ustawień; wybierz wizytę z zapisem (w kolumnie zdarzeń: kopia ustawień).
    // en: No settings backup was kept with this visit; choose a visit with a write (events column: settings backup).
    {kWsNoBackup, "การเข้ารับบริการนี้ไม่มีข้อมูลสำรองค่าตั้ง เลือกครั้งที่มีการเขียนค่า (ในคอลัมน์เหตุการณ์: สำรองค่าตั้ง)"},
    // pl: Uwaga: kopia pochodzi z innego sterownika, o numerze seryjnym 
    // en: Note: the backup comes from another controller, serial number 
    {kWsOtherController, "หมายเหตุ: ข้อมูลสำรองมาจากกล่องควบคุมอื่น หมายเลขซีเรียล "},
    // pl: Wpisywanie kopii ustawień z bazy warsztatu...
    // en: Writing the backup from the workshop database...
    {kWsRestoreWait, "กำลังเขียนข้อมูลสำรองจากฐานข้อมูลอู่..."},
    // pl: Sterownik ma teraz ustawienia z kopii.
    // en: The controller now holds the backup's settings.
    {kWsRestoreHolds, "กล่องควบคุมมีค่าตั้งจากข้อมูลสำรองแล้ว"},
    // pl: Sterownik przechowuje inne wartości niż kopia w ustawieniach: 
    // en: The controller holds values other than the backup's in these settings: 
    {kWsRestoreDiffers, "กล่องควบคุมมีค่าต่างจากข้อมูลสำรองในค่าตั้งเหล่านี้: "},
    // pl: Nie udało się odczytać ustawień ze sterownika po zapisie; sprawdź połączenie i odczytaj je ponownie: 
    // en: The settings could not be read from the controller after the write; check the connection and read them again: 
    {kWsRestoreNotRead, "อ่านค่าตั้งจากกล่องควบคุมหลังการเขียนไม่ได้ ตรวจสอบการเชื่อมต่อแล้วอ่านค่าอีกครั้ง: "},
    // pl: Nie można przygotować kopii do zapisu (plik tymczasowy); nic nie zapisano: 
    // en: The backup cannot be prepared for writing (temporary file); nothing was written: 
    {kWsTempFileFailed, "เตรียมข้อมูลสำรองเพื่อเขียนไม่ได้ (ไฟล์ชั่วคราว) ไม่ได้เขียนสิ่งใด: "},
    // pl: Zapomnieć nazwisko i telefon właściciela pojazdu? Wizyty pozostaną zapisane przy numerze seryjnym sterownika: 
    // en: Forget the name and phone of the vehicle's owner? The visits stay recorded under the controller's serial number: 
    {kWsForgetQuestion, "ลบชื่อและเบอร์โทรของเจ้าของรถหรือไม่? ประวัติการเข้ารับบริการยังคงบันทึกไว้ตามหมายเลขซีเรียลของกล่องควบคุม: "},
    // pl: Tego sterownika nie ma jeszcze w bazie warsztatu; połącz się z nim, a zostanie zapisany: 
    // en: This controller is not in the workshop database yet; connect to it and it will be recorded: 
    {kWsControllerNotRecorded, "กล่องควบคุมนี้ยังไม่มีในฐานข้อมูลอู่ เชื่อมต่อกับกล่องแล้วจะถูกบันทึก: "},
    // pl: Nr rejestracyjny:
    // en: Plate:
    {kWsPlateLabel, "ทะเบียนรถ:"},
    // pl: VIN:
    // en: VIN:
    {kWsVinLabel, "VIN:"},
    // pl: Marka:
    // en: Make:
    {kWsMakeLabel, "ยี่ห้อ:"},
    // pl: Model:
    // en: Model:
    {kWsModelLabel, "รุ่น:"},
    // pl: Pojemność silnika (cm3):
    // en: Engine capacity (cm3):
    {kWsEngineLabel, "ความจุเครื่องยนต์ (cm3):"},
    // pl: Rok produkcji:
    // en: Year of manufacture:
    {kWsYearLabel, "ปีที่ผลิต:"},
    // pl: Przebieg (km):
    // en: Odometer (km):
    {kWsOdometerLabel, "เลขไมล์ (km):"},
    // pl: Właściciel:
    // en: Owner:
    {kWsOwnerLabel, "เจ้าของ:"},
    // pl: Telefon:
    // en: Phone:
    {kWsPhoneLabel, "โทรศัพท์:"},
    // pl: VIN to 17 znaków: cyfry i litery A-Z bez I, O i Q. Popraw: 
    // en: A VIN is 17 characters: digits and letters A-Z without I, O and Q. Correct: 
    {kWsBadVin, "VIN มี 17 ตัวอักษร: ตัวเลขและตัวอักษร A-Z ยกเว้น I, O และ Q แก้ไข: "},
    // pl: Wpisz liczbę całkowitą w zakresie 
    // en: Enter a whole number in the range 
    {kWsBadNumber, "ป้อนจำนวนเต็มในช่วง "},
    // pl: Pojazd: 
    // en: Vehicle: 
    {kWsVehicleOf, "รถยนต์: "},
    // pl: nie przypisano
    // en: not assigned
    {kWsNoVehicle, "ยังไม่ได้กำหนด"},
    // pl: Drukuj...
    // en: Print...
    {kWsPrintButton, "พิมพ์..."},
    // pl: Zapisz raport (PDF/HTML)...
    // en: Save the report (PDF/HTML)...
    {kWsSaveReportButton, "บันทึกรายงาน (PDF/HTML)..."},
    // pl: Raport PDF (*.pdf)|*.pdf|Raport HTML (*.html)|*.html|
    // en: PDF report (*.pdf)|*.pdf|HTML report (*.html)|*.html|
    {kWsReportFilter, "รายงาน PDF (*.pdf)|*.pdf|รายงาน HTML (*.html)|*.html|"},
    // pl: Przy tej wizycie nie odczytano wszystkich ustawień sterownika, więc nie ma z czego zrobić raportu; wybierz inną wizytę: 
    // en: Not all of the controller's settings were read in this visit, so there is nothing to make a report from; choose another visit: 
    {kWsNoSnapshot, "การเข้ารับบริการนี้ไม่ได้อ่านค่าตั้งทั้งหมดของกล่องควบคุม จึงไม่มีข้อมูลสำหรับทำรายงาน เลือกครั้งอื่น: "},
    // pl: Zapisano raport: 
    // en: Report saved: 
    {kWsReportSaved, "บันทึกรายงานแล้ว: "},
    // Honest progress: auto-calibration stages and summary, installation data, password, service buttons
    // pl: Przygotowanie
    // en: Preparation
    {kCalibStagePrepare, "การเตรียมการ"},
    // pl: Ciśnienie odniesienia, praca na benzynie
    // en: Pressure reference, running on petrol
    {kCalibStagePressurePetrol, "ค่าแรงดันอ้างอิง ขณะทำงานด้วยเบนซิน"},
    // pl: Ciśnienie na LPG
    // en: Pressure on LPG
    {kCalibStagePressureGas, "แรงดันขณะทำงานด้วย LPG"},
    // pl: Benzyna, przebieg %1 z %2
    // en: Petrol, pass %1 of %2
    {kCalibStagePassPetrol, "เบนซิน รอบที่ %1 จาก %2"},
    // pl: LPG, przebieg %1 z %2
    // en: LPG, pass %1 of %2
    {kCalibStagePassGas, "LPG รอบที่ %1 จาก %2"},
    // pl: Wynik
    // pl: ustawienia sterownika
    // en: controller settings
    {kCalibStepSettings, "การตั้งค่ากล่อง ECU"},
    // pl: przełączanie paliwa
    // en: switching fuel
    {kCalibStepSwitch, "กำลังสลับเชื้อเพลิง"},
    // pl: stabilizacja obrotów
    // en: engine settling
    {kCalibStepSettle, "รอรอบเครื่องนิ่ง"},
    // pl: pomiar
    // en: measuring
    {kCalibStepMeasure, "กำลังวัด"},
    // pl: pozostało ok. %1
    // en: about %1 left
    {kCalibTimeLeft, "เหลืออีกประมาณ %1"},
    // pl: Autokalibracja nie została dokończona.
    // en: Auto-calibration did not complete.
    {kCalibNotFinished, "การปรับเทียบอัตโนมัติยังไม่เสร็จสมบูรณ์"},
    // pl: Poprawka zapisana do wszystkich cylindrów: %1 ms
    // en: Correction written to all cylinders: %1 ms
    {kCalibSummaryWritten, "บันทึกค่าปรับแก้ลงทุกสูบแล้ว: %1 ms"},
    // pl: Sterownik ma poprawkę z pierwszego przebiegu: %1 ms
    // en: The controller holds the first pass's correction: %1 ms
    {kCalibSummaryFirstPassKept, "กล่อง ECU ยังใช้ค่าปรับแก้จากรอบแรก: %1 ms"},
    // pl: Poprawka w sterowniku: %1 ms
    // en: Correction in the controller: %1 ms
    {kCalibSummaryUnchanged, "ค่าปรับแก้ในกล่อง ECU: %1 ms"},
    // pl: Ciśnienie odniesienia: %1 kPa, ciśnienie przełączenia: %2 kPa
    // en: Pressure reference: %1 kPa, switch-over pressure: %2 kPa
    {kCalibSummaryPressure, "ค่าแรงดันอ้างอิง: %1 kPa, แรงดันสลับเชื้อเพลิง: %2 kPa"},
    // pl: Czas wtrysku benzyny: na benzynie / na LPG / różnica
    // en: Petrol injection time: on petrol / on LPG / difference
    {kCalibSummaryTimes, "เวลาฉีดเบนซิน: ขณะใช้เบนซิน / ขณะใช้ LPG / ผลต่าง"},
    // pl: Przebieg %1: %2 / %3 / %4 ms
    // en: Pass %1: %2 / %3 / %4 ms
    {kCalibSummaryPass, "รอบที่ %1: %2 / %3 / %4 ms"},
    // pl:  (odrzucona jako odstająca)
    // en:  (dropped as an outlier)
    {kCalibSummaryDropped, " (ตัดทิ้งเพราะผิดปกติ)"},
    // pl: Skasować dane montażowe zapisane w sterowniku (zakład montujący, data montażu, rozmiar wtryskiwaczy, pojemność silnika)? Tego nie można cofnąć.
    // en: Clear the installation data stored in the controller (installer, installation date, injector size, engine capacity)? This cannot be undone.
    {kMountDataClearQuestion, "ลบข้อมูลการติดตั้งที่บันทึกในกล่อง ECU (ร้านที่ติดตั้ง วันที่ติดตั้ง ขนาดหัวฉีด ความจุเครื่องยนต์) หรือไม่? ไม่สามารถย้อนกลับได้"},
    // pl: Dane montażowe zostały skasowane w sterowniku.
    // en: The installation data has been cleared in the controller.
    {kMountDataCleared, "ลบข้อมูลการติดตั้งในกล่อง ECU แล้ว"},
    // pl: Wielkość liter ma znaczenie. Wpisz hasło ponownie albo zamknij okno.
    // en: Upper and lower case matter. Type the password again or close the window.
    {kWrongPasswordTryAgain, "ตัวพิมพ์ใหญ่และเล็กมีผล พิมพ์รหัสผ่านอีกครั้งหรือปิดหน้าต่าง"},
    // pl: Silnik pracuje teraz na benzynie.
    // en: The engine is running on petrol now.
    {kServiceOnPetrolNow, "ขณะนี้เครื่องยนต์ทำงานด้วยเบนซิน"},
    // pl: Sterownik nie podaje teraz pracy na LPG (silnik stoi albo brak danych na żywo).
    // en: The controller does not report running on LPG now (the engine is stopped or there are no live values).
    {kServiceFuelUnknown, "ขณะนี้กล่อง ECU ไม่ได้แจ้งว่าทำงานด้วย LPG (เครื่องยนต์ดับหรือไม่มีข้อมูลสด)"},
    // pl: Nic nie zostało wysłane do sterownika.
    // en: Nothing was sent to the controller.
    {kServiceNothingSent, "ไม่ได้ส่งสิ่งใดไปยังกล่อง ECU"},
    // Outside texts shown safely, honest outputs after a cut line, the password entry
    // pl: Dane pojazdu nie mogą zawierać znaków sterujących (tabulator, koniec wiersza, ESC, DEL); nic nie zostało zapisane: 
    // en: Vehicle details must not contain control characters (tab, line end, ESC, DEL); nothing was saved: 
    {kVehicleControlBytes, "ข้อมูลรถต้องไม่มีอักขระควบคุม (แท็บ, ขึ้นบรรทัดใหม่, ESC, DEL); ไม่ได้บันทึกสิ่งใด: "},
    // pl: Sterownik nie potwierdził zmiany obszaru mapy: nie wiadomo, czy ją otrzymał.
    // en: The controller did not confirm the change of the map region: it is not known whether it received it.
    {kMapCutRegionUnconfirmed, "กล่อง ECU ไม่ได้ยืนยันการเปลี่ยนพื้นที่ของแผนที่: ไม่ทราบว่าได้รับหรือไม่"},
    // pl: Sterownik przyjął zmianę obszaru mapy, ale nie potwierdził jej zatwierdzenia: nie wiadomo, czy działa już zmieniona mapa.
    // en: The controller took the change of the map region but did not confirm committing it: it is not known whether the changed map is in effect.
    {kMapCutCommitUnconfirmed, "กล่อง ECU รับการเปลี่ยนพื้นที่ของแผนที่แล้ว แต่ไม่ได้ยืนยันการนำไปใช้: ไม่ทราบว่าแผนที่ที่เปลี่ยนมีผลแล้วหรือไม่"},
    // pl: Gdy sterownik znów odpowiada, sprawdź mapę poleceniem q385ctl map show. Nie powtarzaj od razu add ani sub: jeśli sterownik przyjął zmianę, zostałaby dodana dwa razy; set, clear i cell można bezpiecznie powtórzyć.
    // en: When the controller answers again, check the map with q385ctl map show. Do not repeat add or sub straight away: if the controller took the change, it would be added twice; set, clear and cell can safely be repeated.
    {kMapCutWayOut, "เมื่อกล่อง ECU ตอบสนองอีกครั้ง ให้ตรวจสอบแผนที่ด้วย q385ctl map show อย่าทำ add หรือ sub ซ้ำทันที: หากกล่อง ECU รับการเปลี่ยนแล้ว ค่าจะถูกเพิ่มสองครั้ง; set, clear และ cell ทำซ้ำได้อย่างปลอดภัย"},
    // pl: Krzywa korekt została wysłana do sterownika, ale nie udało się jej odczytać z powrotem; sprawdź połączenie i wyświetl ją ponownie (q385ctl corrections show).
    // en: The correction curve was sent to the controller, but it could not be read back; check the connection and show it again (q385ctl corrections show).
    {kCorrectionsNotReadBack, "ส่งเส้นโค้งการแก้ไขไปยังกล่อง ECU แล้ว แต่ไม่สามารถอ่านกลับได้; ตรวจสอบการเชื่อมต่อแล้วแสดงอีกครั้ง (q385ctl corrections show)"},
    // pl: Wpisane hasło jest dłuższe niż 64 znaki, więc nie może być prawidłowe; nie zostało sprawdzone.
    // en: The password typed is longer than 64 characters, so it cannot be right; it was not checked.
    {kPasswordEntryTooLong, "รหัสผ่านที่พิมพ์ยาวเกิน 64 ตัวอักษร จึงไม่อาจถูกต้อง; ไม่ได้ตรวจสอบ"},
    // pl: Po pięciu błędnych hasłach z rzędu każda następna próba czeka dłużej: sprawdzenie za %1 s.
    // en: After five wrong passwords in a row each further try waits longer: the check in %1 s.
    {kPasswordCheckDelayed, "หลังจากใส่รหัสผ่านผิดห้าครั้งติดกัน การลองครั้งต่อไปแต่ละครั้งจะรอนานขึ้น: ตรวจสอบในอีก %1 วินาที"},
    // pl: Plik nie zawiera %1: pozostawiono wartości, które ma sterownik.
    // en: The file holds no %1: kept what the controller has.
    {kSettingsFileKeptController, "ไฟล์ไม่มี %1: คงค่าที่กล่อง ECU มีอยู่ไว้"},
    // pl: błąd pamięci sterownika (EEPROM): %1
    // en: controller memory fault (EEPROM): %1
    {kControllerMemoryFault, "หน่วยความจำกล่อง ECU ผิดพลาด (EEPROM): %1"},
    // pl: AUTO
    // en: AUTO
    {kFuelAuto, "ออโต้"},
    // pl: AUTO, teraz %1
    // en: AUTO, now %1
    {kFuelAutoInUse, "ออโต้ ขณะนี้ %1"},
    // pl: Oprogramowanie sterownika w wersji %1 nie ma danych montażowych (mają je wersje od 2.0).
    // en: Firmware %1 of the controller has no installation data (firmware 2.0 and later keep them).
    {kFirmwareHasNoMountData, "เฟิร์มแวร์ %1 ของกล่อง ECU ไม่มีข้อมูลการติดตั้ง (มีในเฟิร์มแวร์ 2.0 ขึ้นไป)"},
    // pl: Nie udało się odczytać czasów pracy ze sterownika: plik ma czasy odczytane wcześniej (0, gdy nie odczytano żadnych). Zapisz ustawienia ponownie, aby je mieć.
    // en: The working times could not be read from the controller: the file holds those read before (0 when none were read). Save the settings again to have them.
    {kWorkTimesNotReadForFile, "อ่านเวลาทำงานจากกล่อง ECU ไม่ได้: ไฟล์มีเวลาที่อ่านไว้ก่อนหน้า (0 เมื่อยังไม่เคยอ่าน) บันทึกการตั้งค่าอีกครั้งเพื่อให้ได้ค่าเหล่านี้"},
};

constexpr SControlText kControls[] = {
    // CMainMenuTexts
    // pl: Plik
    // en: File
    {T::MainMenu, MainMenuId::kFileMenu, "ไฟล์"},
    // pl: Język
    // en: Language
    {T::MainMenu, MainMenuId::kLanguageMenu, "ภาษา"},
    // pl: Dokumentacja
    // en: Documentation
    {T::MainMenu, MainMenuId::kDocumentationMenu, "คู่มือ"},
    // pl: O programie
    // en: About
    {T::MainMenu, MainMenuId::kAboutMenu, "เกี่ยวกับ"},
    // pl: Wczytaj ustawienia z pliku...
    // en: Load settings from file...
    {T::MainMenu, MainMenuId::kLoadSettings, "โหลดการตั้งค่าจากไฟล์..."},
    // pl: Zapisz ustawienia do pliku...
    // en: Save settings to file...
    {T::MainMenu, MainMenuId::kSaveSettings, "บันทึกการตั้งค่าลงไฟล์..."},
    // pl: Wyjście
    // en: Exit
    {T::MainMenu, MainMenuId::kExit, "ออก"},
    // pl: Polski
    // en: Polish
    {T::MainMenu, MainMenuId::kPolish, "โปแลนด์"},
    // pl: Rosyjski
    // en: Russian
    {T::MainMenu, MainMenuId::kRussian, "รัสเซีย"},
    // pl: Angielski
    // en: English
    {T::MainMenu, MainMenuId::kEnglish, "อังกฤษ"},
    // pl: Niemiecki
    // en: German
    {T::MainMenu, MainMenuId::kGerman, "เยอรมัน"},
    // pl: Włoski
    // en: Italian
    {T::MainMenu, MainMenuId::kItalian, "อิตาลี"},
    // pl: Tajski
    // en: Thai
    {T::MainMenu, MainMenuId::kThai, "ไทย"},
    // pl: Turecki
    // en: Turkish
    {T::MainMenu, MainMenuId::kTurkish, "ตุรกี"},
    // pl: Hiszpański
    // en: Spanish
    {T::MainMenu, MainMenuId::kSpanish, "สเปน"},
    // pl: Portugalski
    // en: Portuguese
    {T::MainMenu, MainMenuId::kPortuguese, "โปรตุเกส"},
    // pl: Chiński
    // en: Chinese
    {T::MainMenu, MainMenuId::kChinese, "จีน"},
    // pl: Dokumentacja...
    // en: Documentation...
    {T::MainMenu, MainMenuId::kDocumentation, "คู่มือ..."},
    // pl: O programie...
    // en: About...
    {T::MainMenu, MainMenuId::kAbout, "เกี่ยวกับโปรแกรม..."},
    // pl: Ustawienia
    // en: Settings
    {T::MainMenu, MainMenuId::kToolSettings, "ตั้งค่า"},
    // pl: Wyświetlacz
    // en: Display
    {T::MainMenu, MainMenuId::kToolDisplay, "หน้าปัด"},
    // pl: Autokalibracja
    // en: Auto-calibration
    {T::MainMenu, MainMenuId::kToolAutoSetup, "ปรับจูนอัตโนมัติ"},
    // pl: Tworzenie mapy
    // en: Map creation
    {T::MainMenu, MainMenuId::kToolMapCreate, "สร้างแมพ"},
    // pl: Poprawki
    // en: Corrections
    {T::MainMenu, MainMenuId::kToolCorrections, "ค่าปรับแก้"},
    // pl: Korekta mapy
    // en: Map correction
    {T::MainMenu, MainMenuId::kToolMapCorrection, "แก้ไขแมพ"},
    // pl: Czujnik poziomu
    // en: Level sender
    {T::MainMenu, MainMenuId::kToolFuelSensor, "เซ็นเซอร์ระดับ"},
    // pl: Kody błędów
    // en: Error codes
    {T::MainMenu, MainMenuId::kToolErrorCodes, "รหัสข้อผิดพลาด"},
    // pl: Serwis
    // en: Service tools
    {T::MainMenu, MainMenuId::kToolService, "เครื่องมือช่าง"},
    // pl: Informacje
    // en: Information
    {T::MainMenu, MainMenuId::kToolDeviceInfo, "ข้อมูล"},
    // pl: Ustawienia fabryczne
    // en: Factory settings
    {T::MainMenu, MainMenuId::kToolFactorySettings, "ค่าจากโรงงาน"},

    // CLPGBarTexts
    // pl: Błąd komunikacji
    // en: Communication error
    {T::LPGBar, LPGBarId::kLinkStatus, "สื่อสารผิดพลาด"},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kFuelState, "เบนซิน"},
    // pl: BŁĄD
    // en: FAULT
    {T::LPGBar, LPGBarId::kDeviceFault, "ผิดพลาด"},
    // pl: Czas benz.
    // en: Petrol time
    {T::LPGBar, LPGBarId::kPetrolTimeCaption, "เวลาเบนซิน"},
    // pl: Czas LPG
    // en: LPG time
    {T::LPGBar, LPGBarId::kLpgTimeCaption, "เวลา LPG"},
    // pl: RPM
    // en: RPM
    {T::LPGBar, LPGBarId::kRpmCaption, "RPM"},
    // pl: Ciśnienie
    // en: Pressure
    {T::LPGBar, LPGBarId::kPressureCaption, "แรงดัน"},
    // pl: T. gazu
    // en: Gas temp.
    {T::LPGBar, LPGBarId::kGasTempCaption, "อุณหภูมิแก๊ส"},
    // pl: T. reduktora
    // en: Reducer temp.
    {T::LPGBar, LPGBarId::kReducerTempCaption, "อุณหภูมิหม้อต้ม"},
    // pl: Napięcie
    // en: Voltage
    {T::LPGBar, LPGBarId::kVoltageCaption, "แรงดันไฟ"},
    // pl: Podciśnienie
    // en: Vacuum
    {T::LPGBar, LPGBarId::kVacuumCaption, "สุญญากาศ"},
    // pl: BENZYNA
    // en: PETROL
    {T::LPGBar, LPGBarId::kPetrolButton, "เบนซิน"},
    // pl: AUTOMAT
    // en: AUTO
    {T::LPGBar, LPGBarId::kAutoButton, "ออโต้"},
    // pl: LPG
    // en: LPG
    {T::LPGBar, LPGBarId::kLpgButton, "LPG"},

    // CSettingsTexts
    // pl: Typ paliwa
    // en: Fuel type
    {T::Settings, SettingsId::kFuelType, "ชนิดเชื้อเพลิง"},
    // pl: Obroty przełączania
    // en: Changeover RPM
    {T::Settings, SettingsId::kSwitchRpm, "รอบที่สลับเป็นแก๊ส"},
    // pl: Sygnał obrotów
    // en: RPM signal
    {T::Settings, SettingsId::kRpmSignal, "สัญญาณรอบ"},
    // pl: Temperatura przełączania [°C]
    // en: Changeover temperature [°C]
    {T::Settings, SettingsId::kSwitchTemperature, "อุณหภูมิที่สลับเป็นแก๊ส [°C]"},
    // pl: Opóżnienie przełączania [sek]
    // en: Changeover delay [s]
    {T::Settings, SettingsId::kSwitchDelay, "หน่วงเวลาก่อนสลับ [วินาที]"},
    // pl: Sekwencyjne przełączanie cylindrów [sek]
    // en: Sequential cylinder changeover [s]
    {T::Settings, SettingsId::kSequentialSwitch, "สลับแก๊สทีละสูบ [วินาที]"},
    // pl: Ciśnienie przełączania na benzynę [kPa]
    // en: Pressure for changeover to petrol [kPa]
    {T::Settings, SettingsId::kPetrolSwitchPressure, "แรงดันที่สลับกลับเบนซิน [kPa]"},
    // pl: Wtryskiwacze LPG
    // en: LPG injectors
    {T::Settings, SettingsId::kLpgInjectors, "หัวฉีด LPG"},
    // pl: Rozgrzewanie wtryskiwaczy LPG
    // en: LPG injector warm-up
    {T::Settings, SettingsId::kInjectorWarming, "อุ่นหัวฉีด LPG"},
    // pl: Czas rozgrzewania wtryskiwaczy [sek]
    // en: Injector warm-up time [s]
    {T::Settings, SettingsId::kWarmingTime, "เวลาอุ่นหัวฉีด [วินาที]"},
    // pl: Typ czujnika ciśnienia
    // en: Pressure sensor type
    {T::Settings, SettingsId::kPressureSensorType, "ชนิดเซ็นเซอร์แรงดัน"},
    // pl: Cz. temp. reduktora
    // en: Reducer temp. sensor
    {T::Settings, SettingsId::kReducerTempSensor, "เซ็นเซอร์อุณหภูมิหม้อต้ม"},
    // pl: Cz. temp. gazu
    // en: Gas temp. sensor
    {T::Settings, SettingsId::kGasTempSensor, "เซ็นเซอร์อุณหภูมิแก๊ส"},
    // pl: Sygnalizacja buzera
    // en: Buzzer signalling
    {T::Settings, SettingsId::kBuzzer, "สัญญาณบัซเซอร์"},
    // pl: Typ sondy Lambda
    // en: Lambda sensor type
    {T::Settings, SettingsId::kLambdaType, "ชนิดเซ็นเซอร์แลมบ์ดา"},
    // pl: Ciśnienie reduktora [kPa]
    // en: Reducer pressure [kPa]
    {T::Settings, SettingsId::kReducerPressure, "แรงดันหม้อต้ม [kPa]"},
    // pl: Uśrednianie ciśnienia [sek]
    // en: Pressure averaging [s]
    {T::Settings, SettingsId::kPressureAveraging, "ค่าเฉลี่ยแรงดัน [วินาที]"},
    // pl: Minimalny czas wtrysku LPG [ms]
    // en: Minimum LPG injection time [ms]
    {T::Settings, SettingsId::kMinLpgTime, "เวลาฉีด LPG ต่ำสุด [ms]"},
    // pl: Ignorowanie impulsów benzynowych poniżej  [ms]
    // en: Ignore petrol pulses shorter than [ms]
    {T::Settings, SettingsId::kIgnorePetrolPulses, "ไม่สนใจพัลส์เบนซินที่สั้นกว่า [ms]"},
    // pl: Typ sterowania wtrysku benzynowego
    // en: Petrol injection mode
    {T::Settings, SettingsId::kPetrolInjectionMode, "รูปแบบการฉีดเบนซิน"},
    // pl: Wtryskiwacze benzynowe załączane sygnałem +12 V
    // en: Petrol injectors switched by +12 V
    {T::Settings, SettingsId::kPetrolInjectors12V, "หัวฉีดเบนซินสั่งงานด้วยสัญญาณ +12 V"},
    // pl: Obsługa wtrysku ciągłego benzyny
    // en: Continuous petrol injection
    {T::Settings, SettingsId::kContinuousInjection, "รองรับการฉีดเบนซินแบบต่อเนื่อง"},
    // pl: Maks. obroty
    // en: Max. RPM
    {T::Settings, SettingsId::kMaxRpm, "รอบสูงสุด"},
    // pl: Min. obroty gazu
    // en: Min. RPM on gas
    {T::Settings, SettingsId::kMinGasRpm, "รอบต่ำสุดบนแก๊ส"},
    // pl: Obsługa cut-off na benzynie
    // en: Cut-off handling on petrol
    {T::Settings, SettingsId::kPetrolCutOff, "ใช้ cut-off บนเบนซิน"},
    // pl: Ciśnienie przy cut-off [kPa]
    // en: Cut-off pressure [kPa]
    {T::Settings, SettingsId::kCutOffPressure, "แรงดันขณะ cut-off [kPa]"},
    // pl: Powrót na gaz [sek]
    // en: Return to gas [s]
    {T::Settings, SettingsId::kReturnToGas, "กลับสู่แก๊ส [วินาที]"},
    // pl: Ustawienia zaawansowane
    // en: Advanced settings
    {T::Settings, SettingsId::kAdvanced, "การตั้งค่าขั้นสูง"},

    // CAutoSetupTexts
    // pl: Start
    // en: Start
    {T::AutoSetup, AutoSetupId::kStart, "เริ่ม"},
    // pl: Stop
    // en: Stop
    {T::AutoSetup, AutoSetupId::kStop, "หยุด"},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::AutoSetup, AutoSetupId::kCorrectionLabel, "ค่าปรับแก้ (ms)"},

    // CMapCreateTexts
    // pl: Podciśnienie [kPa]
    // en: Vacuum [kPa]
    {T::MapCreate, MapCreateId::kVacuumLabel, "สุญญากาศ [kPa]"},
    // pl: Jazda
    // en: Drive
    {T::MapCreate, MapCreateId::kDrive, "ขับทดสอบ"},
    // pl: Stop
    // en: Stop
    {T::MapCreate, MapCreateId::kStop, "หยุด"},
    // pl: Policz korekty
    // en: Calculate corrections
    {T::MapCreate, MapCreateId::kComputeCorrections, "คำนวณค่าปรับแก้"},

    // CMapTexts
    // pl: Czas benz.
    // en: Petrol time
    {T::Map, MapId::kPetrolTimeCaption, "เวลาเบนซิน"},
    // pl: Benzyna
    // en: Petrol
    {T::Map, MapId::kSwitchFuel, "เบนซิน"},
    // pl: Poprawki
    // en: Corrections
    {T::Map, MapId::kCorrectionsMenu, "ค่าปรับแก้"},
    // pl: Dodaj...
    // en: Add...
    {T::Map, MapId::kAdd, "บวก..."},
    // pl: Odejmij...
    // en: Subtract...
    {T::Map, MapId::kSubtract, "ลบ..."},
    // pl: Wstaw..
    // en: Set..
    {T::Map, MapId::kSet, "กำหนด.."},
    // pl: Kasuj
    // en: Clear
    {T::Map, MapId::kClear, "ล้าง"},

    // CErrCodesTexts
    // pl: Wczytaj
    // en: Read
    {T::ErrCodes, ErrCodesId::kRead, "อ่าน"},
    // pl: Kasuj
    // en: Clear
    {T::ErrCodes, ErrCodesId::kClear, "ลบ"},

    // CFuelSensorTexts
    // pl: Wskazanie
    // en: Reading
    {T::FuelSensor, FuelSensorId::kReadingLabel, "ค่าที่อ่านได้"},
    // pl: Typ czujnika
    // en: Sender type
    {T::FuelSensor, FuelSensorId::kSensorTypeLabel, "ชนิดเซ็นเซอร์"},
    // pl: Kalibracja
    // en: Calibration
    {T::FuelSensor, FuelSensorId::kCalibrationGroup, "การคาลิเบรท"},
    // pl: Wpisz
    // en: Write
    {T::FuelSensor, FuelSensorId::kWrite, "เขียนค่า"},

    // CDevInfoTexts
    // pl: Przegląd
    // en: Service
    {T::DevInfo, DevInfoId::kInspectionGroup, "เช็คระยะ"},
    // pl: Czas jazdy pozostały do przeglądu
    // en: Driving time left until the service
    {T::DevInfo, DevInfoId::kRemainingLabel, "เวลาขับที่เหลือก่อนถึงเช็คระยะ"},
    // pl: Ustaw
    // en: Set
    {T::DevInfo, DevInfoId::kSetInspection, "ตั้ง"},
    // pl: Kasuj dane montażowe
    // en: Clear installation data
    {T::DevInfo, DevInfoId::kClearMountData, "ลบข้อมูลการติดตั้ง"},
    // pl: Zmień dane montażowe
    // en: Change installation data
    {T::DevInfo, DevInfoId::kChangeMountData, "แก้ไขข้อมูลการติดตั้ง"},
    // pl: Aktualizacja sterownika...
    // en: Controller update...
    {T::DevInfo, DevInfoId::kUpdateFirmware, "อัปเดตกล่อง ECU..."},

    // CServiceToolsTexts
    // pl: Przełączanie wybranego wtryskiwacza na zasilanie benzyną
    // en: Switching the selected injector to petrol
    {T::ServiceTools, ServiceToolsId::kInjectorGroup, "สลับหัวฉีดที่เลือกไปใช้เบนซิน"},

    // CServiceSetTexts
    // pl: Następny przegląd
    // en: Next service
    {T::ServiceSet, ServiceSetId::kCaption, "เช็คระยะครั้งถัดไป"},
    // pl: OK
    // en: OK
    {T::ServiceSet, ServiceSetId::kOk, "ตกลง"},
    // pl: Anuluj
    // en: Cancel
    {T::ServiceSet, ServiceSetId::kCancel, "ยกเลิก"},
    // pl: Przegląd za:
    // en: Service in:
    {T::ServiceSet, ServiceSetId::kInspectionIn, "เช็คระยะในอีก:"},
    // pl: Uwaga: obliczony czas zakłada średnią prędkość 50 km/h
    // en: Note: the calculated time assumes an average speed of 50 km/h
    {T::ServiceSet, ServiceSetId::kNote, "หมายเหตุ: เวลาที่คำนวณคิดจากความเร็วเฉลี่ย 50 km/h"},

    // CNoConnectionDlgTexts
    // pl: BRAK POŁĄCZENIA
    // en: NO CONNECTION
    {T::NoConnectionDlg, NoConnectionDlgId::kCaption, "ไม่มีการเชื่อมต่อ"},
    // pl: OK
    // en: OK
    {T::NoConnectionDlg, NoConnectionDlgId::kOk, "ตกลง"},
    // pl: Nie można nawiązać połączenia z urządzeniem.
    // en: Cannot connect to the controller.
    {T::NoConnectionDlg, NoConnectionDlgId::kText, "ไม่สามารถเชื่อมต่อกับกล่อง ECU ได้"},

    // CMountDataDlgTexts
    // pl: Dane montażu
    // en: Installation data
    {T::MountDataDlg, MountDataDlgId::kCaption, "ข้อมูลการติดตั้ง"},
    // pl: OK
    // en: OK
    {T::MountDataDlg, MountDataDlgId::kOk, "ตกลง"},
    // pl: Anuluj
    // en: Cancel
    {T::MountDataDlg, MountDataDlgId::kCancel, "ยกเลิก"},
    // pl: Data montażu
    // en: Installation date
    {T::MountDataDlg, MountDataDlgId::kMountDate, "วันที่ติดตั้ง"},
    // pl: Nazwa zakładu montującego (max. 8 znaków)
    // en: Installer's name (max. 8 characters)
    {T::MountDataDlg, MountDataDlgId::kServiceName, "ชื่ออู่ที่ติดตั้ง (สูงสุด 8 ตัวอักษร)"},
    // pl: Rozmiar wtryskiwaczy LPG [mm]
    // en: LPG injector nozzle size [mm]
    {T::MountDataDlg, MountDataDlgId::kInjectorSize, "ขนาดนมหนูหัวฉีด LPG [mm]"},
    // pl: Pojemność silnika [cm3]
    // en: Engine capacity [cm3]
    {T::MountDataDlg, MountDataDlgId::kEngineCapacity, "ความจุเครื่องยนต์ [cm3]"},

    // CPasswdDlgTexts
    // pl: ORBINA Q385  -  Podaj hasło
    // en: ORBINA Q385  -  Enter password
    {T::PasswdDlg, PasswdDlgId::kCaption, "ORBINA Q385  -  ใส่รหัสผ่าน"},
    // pl: OK
    // en: OK
    {T::PasswdDlg, PasswdDlgId::kOk, "ตกลง"},
    // pl: Anuluj
    // en: Cancel
    {T::PasswdDlg, PasswdDlgId::kCancel, "ยกเลิก"},
    // pl: Podaj hasło:
    // en: Enter password:
    {T::PasswdDlg, PasswdDlgId::kPrompt, "ใส่รหัสผ่าน:"},

    // CMapAddDlgTexts
    // pl: Dodaj...
    // en: Add...
    {T::MapAddDlg, MapAddDlgId::kCaption, "บวก..."},
    // pl: OK
    // en: OK
    {T::MapAddDlg, MapAddDlgId::kOk, "ตกลง"},
    // pl: Anuluj
    // en: Cancel
    {T::MapAddDlg, MapAddDlgId::kCancel, "ยกเลิก"},
    // pl: Dodaj:
    // en: Add:
    {T::MapAddDlg, MapAddDlgId::kLabel, "บวก:"},

    // CMapSubbDlgTexts
    // pl: Odejmij...
    // en: Subtract...
    {T::MapSubbDlg, MapSubbDlgId::kCaption, "ลบ..."},
    // pl: OK
    // en: OK
    {T::MapSubbDlg, MapSubbDlgId::kOk, "ตกลง"},
    // pl: Anuluj
    // en: Cancel
    {T::MapSubbDlg, MapSubbDlgId::kCancel, "ยกเลิก"},
    // pl: Odejmij:
    // en: Subtract:
    {T::MapSubbDlg, MapSubbDlgId::kLabel, "ลบ:"},

    // CMapSetDlgTexts
    // pl: Wstaw...
    // en: Set...
    {T::MapSetDlg, MapSetDlgId::kCaption, "กำหนด..."},
    // pl: OK
    // en: OK
    {T::MapSetDlg, MapSetDlgId::kOk, "ตกลง"},
    // pl: Anuluj
    // en: Cancel
    {T::MapSetDlg, MapSetDlgId::kCancel, "ยกเลิก"},
    // pl: Wstaw:
    // en: Set:
    {T::MapSetDlg, MapSetDlgId::kLabel, "กำหนด:"},

    // CMainCorrDlgTexts
    // pl: Poprawka główna
    // en: Main correction
    {T::MainCorrDlg, MainCorrDlgId::kCaption, "ค่าปรับแก้หลัก"},
    // pl: OK
    // en: OK
    {T::MainCorrDlg, MainCorrDlgId::kOk, "ตกลง"},
    // pl: Anuluj
    // en: Cancel
    {T::MainCorrDlg, MainCorrDlgId::kCancel, "ยกเลิก"},
    // pl: Poprawka (ms)
    // en: Correction (ms)
    {T::MainCorrDlg, MainCorrDlgId::kCorrectionLabel, "ค่าปรับแก้ (ms)"},
};

}  // namespace

const SLanguageTexts& thaiTexts() {
    static const SLanguageTexts texts{kMessages, kControls};
    return texts;
}
