#include "framework/dialog_template.h"
#include "res/resource.h"

// The dialog templates: sizes and positions in dialog units, controls in tab
// order. "MS Shell Dlg" is the classic dialog font; the backend maps it to a
// font of this desktop.

namespace {

constexpr DWORD kPageStyle = WS_CHILD | WS_SYSMENU | DS_SETFONT | DS_FIXEDSYS;

constexpr ControlTemplate kAbout[] = {
    {ControlKind::Static, IDC_STATIC, "", 14, 14, 21, 20, SS_ICON | WS_VISIBLE, IDR_MAINFRAME},
    {ControlKind::Static, IDC_STATIC, "Brindle, 버전 1.0", 42, 14, 114, 8, SS_LEFT | SS_NOPREFIX | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Recording-time estimator", 42, 26, 114, 8, SS_LEFT | WS_VISIBLE},
    {ControlKind::PushButton, IDOK, "확인", 113, 41, 50, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE},
};

constexpr ControlTemplate kMain[] = {
    {ControlKind::PushButton, IDOK, "Close", 202, 166, 97, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::PushButton, IDCANCEL, "취소", 227, 132, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
    {ControlKind::TabControl, IDC_TAB_MODELS, nullptr, 4, 3, 195, 178, TCS_RAGGEDRIGHT | WS_VISIBLE},
    {ControlKind::PushButton, IDC_BUTTON_CALCULATION, "Calculation", 210, 82, 83, 15, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::GroupBox, IDC_GROUP_CALCULATION, "Data Usage Calculation", 202, 11, 97, 152, BS_GROUPBOX | WS_VISIBLE},
    {ControlKind::ComboBox, IDC_COMBO_DISK_SIZE, nullptr, 251, 25, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC_DISK_SIZE, "Disk Size", 210, 27, 37, 9, SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC_RESULT, "10시간 10분", 209, 48, 84, 27, SS_CENTER | WS_GROUP | WS_VISIBLE},
};

constexpr ControlTemplate kTrv8010[] = {
    {ControlKind::Static, IDC_STATIC, "Resolution", 37, 14, 49, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "NTSC (PAL)\nFPS", 90, 6, 42, 16, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Quality", 135, 14, 49, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, 1026, nullptr, 37, 26, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1010, nullptr, 90, 26, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1018, nullptr, 135, 26, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1034, "Audio", 189, 27, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1027, nullptr, 37, 42, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1011, nullptr, 90, 42, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1019, nullptr, 135, 42, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1035, "Audio", 189, 43, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1028, nullptr, 37, 58, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1012, nullptr, 90, 58, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1020, nullptr, 135, 58, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1036, "Audio", 189, 59, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1029, nullptr, 37, 74, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1013, nullptr, 90, 74, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1021, nullptr, 135, 74, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1037, "Audio", 189, 75, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1030, nullptr, 37, 90, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1014, nullptr, 90, 90, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1022, nullptr, 135, 90, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1038, "Audio", 189, 91, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1031, nullptr, 37, 106, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1015, nullptr, 90, 106, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1023, nullptr, 135, 106, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1039, "Audio", 189, 107, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1032, nullptr, 37, 122, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1016, nullptr, 90, 122, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1024, nullptr, 135, 122, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1040, "Audio", 189, 123, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1033, nullptr, 37, 138, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1017, nullptr, 90, 138, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1025, nullptr, 135, 138, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1041, "Audio", 189, 139, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1102, "CH1", 8, 27, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1103, "CH2", 8, 43, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1104, "CH3", 8, 59, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1105, "CH4", 8, 75, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1106, "CH5", 8, 91, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1107, "CH6", 8, 107, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1108, "CH7", 8, 123, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1109, "CH8", 8, 139, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Schema", 37, 159, 49, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, 1116, nullptr, 90, 157, 86, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
};

constexpr ControlTemplate kTrv8110[] = {
    {ControlKind::Static, IDC_STATIC, "Resolution", 37, 14, 49, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "NTSC (PAL)\nFPS", 90, 6, 42, 16, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Quality", 135, 14, 49, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, 1058, nullptr, 37, 26, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1042, nullptr, 90, 26, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1050, nullptr, 135, 26, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1066, "Audio", 189, 27, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1059, nullptr, 37, 42, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1043, nullptr, 90, 42, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1051, nullptr, 135, 42, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1067, "Audio", 189, 43, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1060, nullptr, 37, 58, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1044, nullptr, 90, 58, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1052, nullptr, 135, 58, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1068, "Audio", 189, 59, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1061, nullptr, 37, 74, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1045, nullptr, 90, 74, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1053, nullptr, 135, 74, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1069, "Audio", 189, 75, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1062, nullptr, 37, 90, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1046, nullptr, 90, 90, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1054, nullptr, 135, 90, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1070, "Audio", 189, 91, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1063, nullptr, 37, 106, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1047, nullptr, 90, 106, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1055, nullptr, 135, 106, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1071, "Audio", 189, 107, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1064, nullptr, 37, 122, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1048, nullptr, 90, 122, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1056, nullptr, 135, 122, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1072, "Audio", 189, 123, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1065, nullptr, 37, 138, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1049, nullptr, 90, 138, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1057, nullptr, 135, 138, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1073, "Audio", 189, 139, 34, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1094, "CH1", 8, 27, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1095, "CH2", 8, 43, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1096, "CH3", 8, 59, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1097, "CH4", 8, 75, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1098, "CH5", 8, 91, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1099, "CH6", 8, 107, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1100, "CH7", 8, 123, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1101, "CH8", 8, 139, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
};

constexpr ControlTemplate kMq4[] = {
    {ControlKind::Static, IDC_STATIC, "Resolution", 37, 14, 49, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, 1117, "NTSC (PAL)\nFPS", 90, 6, 42, 16, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Quality", 135, 14, 49, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, 1082, nullptr, 37, 26, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1074, nullptr, 90, 26, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1078, nullptr, 135, 26, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1086, "Audio", 37, 93, 49, 12, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1083, nullptr, 37, 42, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1075, nullptr, 90, 42, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1079, nullptr, 135, 42, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1084, nullptr, 37, 58, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1076, nullptr, 90, 58, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1080, nullptr, 135, 58, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1085, nullptr, 37, 74, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1077, nullptr, 90, 74, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1081, nullptr, 135, 74, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1110, "CH1", 8, 27, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1111, "CH2", 8, 43, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1112, "CH3", 8, 59, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1113, "CH4", 8, 75, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Video Type", 37, 109, 49, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, 1118, nullptr, 90, 107, 84, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Model", 39, 125, 49, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, 1130, nullptr, 90, 123, 84, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
};

constexpr ControlTemplate kMq2[] = {
    {ControlKind::Static, IDC_STATIC, "Resolution", 37, 14, 49, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Quality", 135, 14, 49, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, 1091, nullptr, 37, 26, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1087, nullptr, 90, 26, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1089, nullptr, 135, 26, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1093, "Audio", 37, 61, 49, 12, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1092, nullptr, 37, 42, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1088, nullptr, 90, 42, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1090, nullptr, 135, 42, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1114, "CH1", 8, 27, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1115, "CH2", 8, 43, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Video Type", 37, 78, 49, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, 1120, nullptr, 90, 76, 84, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::Static, 1119, "NTSC (PAL)\nFPS", 90, 6, 42, 16, SS_CENTER | WS_GROUP | WS_VISIBLE},
};

constexpr ControlTemplate kLq2[] = {
    {ControlKind::Static, IDC_STATIC, "Resolution", 37, 14, 49, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Quality", 135, 14, 49, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, 1122, nullptr, 37, 26, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1123, nullptr, 90, 26, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1124, nullptr, 135, 26, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1129, "Audio", 37, 61, 49, 12, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1126, nullptr, 37, 42, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1127, nullptr, 90, 42, 42, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::ComboBox, 1128, nullptr, 135, 42, 49, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1121, "CH1", 8, 27, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::CheckBox, 1125, "CH2", 8, 43, 28, 9, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "FPS", 90, 14, 42, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
};

constexpr DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, 170, 62, "Brindle 정보", "MS Shell Dlg", 9,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS, 0, kAbout},
    {IDD_BRINDLE_DIALOG, 304, 185, "Brindle", "MS Shell Dlg", 9,
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT |
         DS_FIXEDSYS,
     WS_EX_APPWINDOW, kMain},
    {IDD_DLG_TRV8010, 231, 178, nullptr, "MS Shell Dlg", 8, kPageStyle, 0, kTrv8010},
    {IDD_DLG_TRV8110, 231, 166, nullptr, "MS Shell Dlg", 8, kPageStyle, 0, kTrv8110},
    {IDD_DLG_MQ4, 231, 166, nullptr, "MS Shell Dlg", 8, kPageStyle, 0, kMq4},
    {IDD_DLG_MQ2, 231, 166, nullptr, "MS Shell Dlg", 8, kPageStyle, 0, kMq2},
    {IDD_DLG_LQ2, 231, 166, nullptr, "MS Shell Dlg", 8, kPageStyle, 0, kLq2},
};

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
  for (const DialogTemplate& d : kDialogs) {
    if (d.id == id) return &d;
  }
  return nullptr;
}
