import QtQuick

GongFaInfoPage {}
