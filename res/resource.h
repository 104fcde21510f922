#pragma once

// Resource numbers: dialog templates, icons, strings, and the control numbers
// of every template. Templates, pages, brindle-calc and the tests all take
// their numbers from here.

#include <array>
#include <cstddef>

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_BRINDLE_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDD_DLG_TRV8010 = 130;
inline constexpr int IDD_DLG_TRV8110 = 136;
inline constexpr int IDD_DLG_MQ4 = 137;
inline constexpr int IDD_DLG_MQ2 = 138;
inline constexpr int IDD_DLG_LQ2 = 139;
inline constexpr int IDD_PLAN = 140;

inline constexpr int IDP_OLE_INIT_FAILED = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDS_PLAN = 103;

// The main window's menu command that shows the Plan window beside it: a
// system command, so a multiple of 16 below the desktop's own (0xF000).
inline constexpr unsigned int IDM_PLAN = 0x0020;

// The main window (template 102).
inline constexpr int IDC_TAB_MODELS = 1000;
inline constexpr int IDC_GROUP_CALCULATION = 1001;
inline constexpr int IDC_STATIC_DISK_SIZE = 1002;
inline constexpr int IDC_STATIC_RESULT = 1003;
inline constexpr int IDC_COMBO_DISK_SIZE = 1004;
inline constexpr int IDC_BUTTON_CALCULATION = 1005;

// The controls of one camera channel on a device page. On the four- and
// two-channel recorders audio is one box for the whole recorder, so their rows
// have no audio number (0).
struct ChannelRowIds {
  int check;
  int resolution;
  int fps;
  int quality;
  int audio = 0;
};

// The eight-channel pages number each column of their rows consecutively: a
// control of channel k has CH1's number plus k - 1.
template <std::size_t N>
constexpr std::array<ChannelRowIds, N> ConsecutiveRows(ChannelRowIds first) {
  std::array<ChannelRowIds, N> rows{};
  for (std::size_t k = 0; k < N; ++k) {
    const int step = static_cast<int>(k);
    rows[k] = {first.check + step, first.resolution + step, first.fps + step, first.quality + step,
               first.audio + step};
  }
  return rows;
}

// TRV8010 page (template 130).
inline constexpr auto IDC_TRV8010_ROWS = ConsecutiveRows<8>({1102, 1026, 1010, 1018, 1034});
inline constexpr int IDC_TRV8010_SCHEMA = 1116;

// TRV8110 page (template 136).
inline constexpr auto IDC_TRV8110_ROWS = ConsecutiveRows<8>({1094, 1058, 1042, 1050, 1066});

// MQ4/MQ4X page (template 137).
inline constexpr std::array<ChannelRowIds, 4> IDC_MQ4_ROWS = {{
    {1110, 1082, 1074, 1078},
    {1111, 1083, 1075, 1079},
    {1112, 1084, 1076, 1080},
    {1113, 1085, 1077, 1081},
}};
inline constexpr int IDC_MQ4_AUDIO = 1086;
inline constexpr int IDC_MQ4_FPS_HEADER = 1117;
inline constexpr int IDC_MQ4_VIDEO_TYPE = 1118;
inline constexpr int IDC_MQ4_MODEL = 1130;

// MQ2 page (template 138).
inline constexpr std::array<ChannelRowIds, 2> IDC_MQ2_ROWS = {{
    {1114, 1091, 1087, 1089},
    {1115, 1092, 1088, 1090},
}};
inline constexpr int IDC_MQ2_AUDIO = 1093;
inline constexpr int IDC_MQ2_FPS_HEADER = 1119;
inline constexpr int IDC_MQ2_VIDEO_TYPE = 1120;

// LQ2 page (template 139).
inline constexpr std::array<ChannelRowIds, 2> IDC_LQ2_ROWS = {{
    {1121, 1122, 1123, 1124},
    {1125, 1126, 1127, 1128},
}};
inline constexpr int IDC_LQ2_AUDIO = 1129;

// The Plan window (template 140): its inputs, the figures of the window's
// recorder, the site, and the link to the web face.
inline constexpr int IDC_PLAN_HOURS = 1200;
inline constexpr int IDC_PLAN_KEEP = 1201;
inline constexpr int IDC_PLAN_PIN = 1202;
inline constexpr int IDC_PLAN_UNPIN = 1203;
inline constexpr int IDC_PLAN_NEEDED = 1204;
inline constexpr int IDC_PLAN_LABEL = 1205;
inline constexpr int IDC_PLAN_NOTES = 1206;
inline constexpr int IDC_PLAN_SUMMARY = 1207;
inline constexpr int IDC_PLAN_DISKS = 1208;
inline constexpr int IDC_PLAN_CHANNELS = 1209;
inline constexpr int IDC_PLAN_CHANNEL_FAMILY = 1210;
inline constexpr int IDC_PLAN_RULES = 1211;
inline constexpr int IDC_PLAN_VIDEO = 1212;
inline constexpr int IDC_PLAN_BASE = 1213;
inline constexpr int IDC_PLAN_LINK = 1214;
inline constexpr int IDC_PLAN_COPY_LINK = 1215;
inline constexpr int IDC_PLAN_MESSAGE = 1216;
inline constexpr int IDC_SITE_NAME = 1220;
inline constexpr int IDC_SITE_ADD = 1221;
inline constexpr int IDC_SITE_RENAME = 1222;
inline constexpr int IDC_SITE_OPEN = 1223;
inline constexpr int IDC_SITE_UPDATE = 1224;
inline constexpr int IDC_SITE_REMOVE = 1225;
inline constexpr int IDC_SITE_UNDO = 1226;
inline constexpr int IDC_SITE_REMOVED = 1227;
inline constexpr int IDC_SITE_ADD_WHY = 1228;
inline constexpr int IDC_SITE_NOTES = 1229;
inline constexpr int IDC_SITE_TABLE = 1230;
inline constexpr int IDC_SITE_FAMILY = 1231;
inline constexpr int IDC_SITE_CSV = 1232;
