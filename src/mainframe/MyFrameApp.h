// The application object as the main frame sees it.
#pragma once

class MyApp;

// The running MyApp, or null when the toolkit runs another application
// object (the form tests run the frame under a plain one).
MyApp* MyFrameApp();
