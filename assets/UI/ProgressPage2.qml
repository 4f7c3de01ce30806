import QtQuick

ProgressPage {}
