#pragma once

// Resource numbers: dialog templates, icons, strings and the main window's
// controls. Device page controls are numbered per row in each page's source.

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_BRINDLE_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDD_DLG_TRV8010 = 130;
inline constexpr int IDD_DLG_TRV8110 = 136;
inline constexpr int IDD_DLG_MQ4 = 137;
inline constexpr int IDD_DLG_MQ2 = 138;
inline constexpr int IDD_DLG_LQ2 = 139;

inline constexpr int IDP_OLE_INIT_FAILED = 100;
inline constexpr int IDS_ABOUTBOX = 101;

inline constexpr int IDC_TAB_MODELS = 1000;
inline constexpr int IDC_GROUP_CALCULATION = 1001;
inline constexpr int IDC_STATIC_DISK_SIZE = 1002;
inline constexpr int IDC_STATIC_RESULT = 1003;
inline constexpr int IDC_COMBO_DISK_SIZE = 1004;
inline constexpr int IDC_BUTTON_CALCULATION = 1005;
