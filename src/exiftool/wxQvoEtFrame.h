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

// Preference #12 (Log/Verbosity) asks for every write to be echoed.
bool EtEchoWrites();

// Time-out of every stay-open request of the frame, in milliseconds.
int EtRequestTimeoutMs();
