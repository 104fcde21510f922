/*
 * Binds one channel row's controls to their template numbers and enables or disables its inputs;
 * the audio overloads do the plain row's work first, then add their own box.
 */
#include "ui/pages/channel_rows.h"

void BindRow(CDataExchange* pDX, const ChannelRowIds& ids, ChannelRow& row) {
  DDX_Control(pDX, ids.check, row.checkEnable);
  DDX_Control(pDX, ids.resolution, row.comboResolution);
  DDX_Control(pDX, ids.fps, row.comboFps);
  DDX_Control(pDX, ids.quality, row.comboQuality);
}

void BindRow(CDataExchange* pDX, const ChannelRowIds& ids, AudioChannelRow& row) {
  // The cast picks the ChannelRow overload; without it this function would call itself endlessly.
  BindRow(pDX, ids, static_cast<ChannelRow&>(row));
  DDX_Control(pDX, ids.audio, row.checkAudio);
}

void EnableRowControls(ChannelRow& row, bool records) {
  const BOOL enable = records ? TRUE : FALSE;
  row.comboResolution.EnableWindow(enable);
  row.comboFps.EnableWindow(enable);
  row.comboQuality.EnableWindow(enable);
}

void EnableRowControls(AudioChannelRow& row, bool records) {
  EnableRowControls(static_cast<ChannelRow&>(row), records);
  row.checkAudio.EnableWindow(records ? TRUE : FALSE);
}
