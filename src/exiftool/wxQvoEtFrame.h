// What the bridge's MyFrame members share: the frame's stay-open child as
// the protocol class, and the log verbosity test.
#pragma once

#include "exiftool/EtChildProcess.h"

class MyFrame;

// The protocol over the frame's stay-open child, or null when there is none
// any more (ended, forgotten after Exit, or its input closed). A child that
// was started as a plain wxProcess gets a channel of its own, kept until
// its end is reported.
EtChannel* EtFrameChild(MyFrame& frame);

// Forgets the channel kept for a plain wxProcess.
void EtForgetForeignChannel(wxProcess* process);

// Preference IE_LOG_VERBOSITY (Log/Verbosity) asks for every write to be echoed.
bool EtEchoWrites();

// Time-out of every stay-open request of the frame, in milliseconds: 30 s
// unless a test set another one.
int EtRequestTimeoutMs();
void EtSetRequestTimeoutMs(int ms);

class wxTextCtrl;

// Why a one-shot run did not take place, when it did not.
enum class EtRunBlock { None, NoParTemp, NoPath, Missing, BadArgs };

// The checks every one-shot run makes before it starts ExifTool (the
// "PAR_GLOBAL_TEMP" variable when `needParTemp`, a configured and existing
// executable); shows or logs what the user is told. `appendTo` (may be
// null) receives the missing-path text.
EtRunBlock EtCheckBeforeRun(bool needParTemp, wxTextCtrl* appendTo);
