// Resource identifiers shared by Orvessa.rc and the code (ASCII only: read by windres too).
#pragma once

#define IDB_TOOLBOX 1        // toolbox bitmap; "ToolboxBitmap32" names it as "<dll>, 1"
#define IDI_ORVESSA 1        // the control's icon
#define IDD_ABOUT 100        // About box
#define IDC_ABOUT_FRAME 101
#define IDC_ABOUT_ICON 102
#define IDC_ABOUT_NAME 103
#define IDC_ABOUT_VERSION 104
#define IDC_ABOUT_DESCRIPTION 105
