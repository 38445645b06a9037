// The string tables of the setup program: English (neutral) and Russian, registered for the module that
// holds them while it is loaded.
#include "SetupStringIds.h"

namespace {

// Texts in the tables (\n a line feed, \r\n carriage return and line feed, \t a tab; %s the arguments).
const RvStringResource kSetupStringsEnglish[] = {
    {IDS_SETUP_NAME, u"Setup"},
    {IDS_PREREQ_HEADER, u"%s requires the following components to be installed:"},
    {IDS_INSTALL_BUTTON, u"&Install"},
    {IDS_CANCEL_BUTTON, u"&Cancel"},
    {IDS_SETUP_CAPTION, u"%s (%s) Setup"},
    {IDS_FILE_NOT_FOUND, u"Setup was unable to find the file\n'%s'."},
    {IDS_PREREQ_FAILED, u"Setup was unable to install\n'%s'."},
    {IDS_ERROR_CAPTION, u"Installation Error"},
    {IDS_INSTALLING_WAIT, u"Installing %s.\r\nPlease wait..."},
    {IDS_USAGE,
     u"Usage:\n   setup.exe /option [optional parameter]\n\nInstall Options\n   /i\tPerform an "
     u"install.\n   /a <full path to administrative install>\n\tPerform an administrative install.\n"
     u"\nDisplay Options\n   /quiet\n\tQuiet mode, no user interaction\n   /passive\n\tUnattended "
     u"mode - progress bar only\n\nSetting Public Properties\n   PROPERTY=PropertyValue\n\nExample: "
     u"setup.exe /i /passive ABC=DEF"},
    {IDS_USAGE_CAPTION, u"Usage Info"},
    {IDS_WINDOWS_UNSUPPORTED, u"%s (%s) doesn't support this Windows version."},
    {IDS_ADMIN_REQUIRED, u"Admin priviledges are required."},
    {IDS_BAD_PACKAGE_TYPE, u"The setup was authored with an incorrect operation type '%s' and cannot continue."},
    {IDS_INTERNAL_ERROR, u"An irrecoverable internal error occured."},
    {IDS_NEWER_INSTALLED,
     u"Newer version of this product is already installed. Installation of this version "
     u"cannot continue. To configure or remove the existing version of this product, "
     u"use Add/Remove Programs on the Control Panel."},
    {IDS_UPGRADE_QUESTION, u"Older version of this product is already installed. Do you want to upgrade it?"},
    {IDS_REBOOT_QUESTION,
     u"You must restart your system for the configuration changes to take effect. Do "
     u"you want restart now?"},
    {IDS_PATCH_QUESTION, u"Do you want to apply patch '%s' to '%s'?"},
    {IDS_PATCH_NOT_APPLICABLE,
     u"The installer cannot install the upgrade patch because the program being "
     u"upgraded may be missing or the upgrade patch updates a different version "
     u"of the program. Verify that the program to be upgraded exists on your computer "
     u"and that you have the correct upgrade patch."},
    {IDS_RECHECK_BUTTON, u"&Recheck"},
    {IDS_DOWNLOAD_CAPTION, u"Component Download"},
    {IDS_DOWNLOAD_BODY,
     u"Installation package for component '%s'  is missing. To install it manually:\n\n"
     u"- Follow link below to download package;\n- Install '%s';\n- Press 'Recheck' button "
     u"to continue installation."},
    {IDS_DOWNLOAD_LINK, u"'%s' download page"},
    {IDS_PROPERTIES_UNREADABLE, u"Can't read installation property from file:\n'%s'."},
    {IDS_X64_PACKAGE_ON_X86, u"This installation package is not supported by this processor type."},
    {IDS_X86_ONLY_PACKAGE, u"This installation package is not supported by this processor type."},
    {IDS_FAILED_PREREQS_HEAD, u"Not installed component(s):\n"},
    {IDS_UPDATE_CAPTION, u"%s Update"},
    {IDS_FAILED_PREREQ_ITEM, u" - '%s'\n"},
    {IDS_FAILED_PREREQS_TAIL, u"\nDo you want to continue product installation?"},
    {IDS_MAIL_QUESTION,
     u"Installation failed. Product not installed.\n\nDo you want to send the log file:\n"
     u"'%s'\nto '%s'?"},
    {IDS_OFFICE_X32_FOUND,
     u"Found \"MS Office 2010 x32\" or its components. \n Uninstall it, set the \"%s "
     u"x64\", and then \"MS Office 2010 x64\"."},
    {IDS_STEPS_HEADER, u"%s setup requires the following steps to be executed:"},
    {IDS_INSTALL_STEP, u"Install "},
    {IDS_UNINSTALL_STEP, u"Uninstall "},
    {IDS_CONTINUE_BUTTON, u"Co&ntinue"},
};

const RvStringResource kSetupStringsRussian[] = {
    {IDS_SETUP_NAME, u"Установка"},
    {IDS_PREREQ_HEADER, u"Для работы %s необходимы следующие компоненты:"},
    {IDS_INSTALL_BUTTON, u"&Установить"},
    {IDS_CANCEL_BUTTON, u"&Отмена"},
    {IDS_SETUP_CAPTION, u"Установка %s (%s)"},
    {IDS_FILE_NOT_FOUND, u"Не найден инсталляционный файл '%s'."},
    {IDS_PREREQ_FAILED, u"Программа установки не смогла установить\n'%s'."},
    {IDS_ERROR_CAPTION, u"Ошибка установки"},
    {IDS_INSTALLING_WAIT, u"Установка %s.\r\nПожалуйста, подождите..."},
    {IDS_USAGE,
     u"Параметры:\n   setup.exe /параметр [необязательный параметр]\n\nПараметры установки\n   "
     u"/i\tУстановить или настроить.\n   /a <Полный путь к административному образу>\n\tАдминистративная "
     u"установка.\n\nПараметры отображения\n   /quiet\n\tТихий режим, без взаимодействия с пользователем\n"
     u"   /passive\n\tАвтоматический режим, только индикатор выполнения\n\nНастройка общих свойств\n"
     u"   PROPERTY=PropertyValue\n\nПример: setup.exe /i /passive ABC=DEF"},
    {IDS_USAGE_CAPTION, u"Параметры установки"},
    {IDS_WINDOWS_UNSUPPORTED, u"%s (%s) не поддерживает данную версию Windows"},
    {IDS_ADMIN_REQUIRED, u"Необходимы административные привилегии."},
    {IDS_BAD_PACKAGE_TYPE, u"Программа установки содержит недопустимый тип операции '%s'. Установка будет прервана."},
    {IDS_INTERNAL_ERROR, u"Произошел критический сбой."},
    {IDS_NEWER_INSTALLED,
     u"Найдена более новая версия продукта. Данная версия не может быть установлена. "
     u"Для того, чтобы настроить или удалить текущую версию данного продукта, используйте "
     u"\"Панель Управления\"->\"Установка и Удаление программ\"."},
    {IDS_UPGRADE_QUESTION, u"Найдена более ранняя версия продукта. Произвести обновление?"},
    {IDS_REBOOT_QUESTION,
     u"Для завершения установки необходимо перезагрузить компьютер. Перезагрузить компьютер "
     u"сейчас?"},
    {IDS_PATCH_QUESTION, u"Вы хотите установить обновление '%s' для '%s'?"},
    {IDS_PATCH_NOT_APPLICABLE,
     u"Установщик не может установить обновление, поскольку обновляемая программа "
     u"отсутствует или обновление предназначено для другой версии программы. Убедитесь, "
     u"что обновляемая программа существует на компьютере и путь для обновления "
     u"указан правильно."},
    {IDS_RECHECK_BUTTON, u"&Повторить проверку"},
    {IDS_DOWNLOAD_CAPTION, u"Загрузка компонента"},
    {IDS_DOWNLOAD_BODY,
     u"Не найден инсталляционный пакет для '%s'. Для его установки вручную:\n\n- Перейдите "
     u"по ссылке, расположенной ниже для загрузки компонента;\n- Установите '%s';\n- "
     u"Нажмите 'Повторить проверку' для продолжения установки."},
    {IDS_DOWNLOAD_LINK, u"Страница загрузки '%s'"},
    {IDS_PROPERTIES_UNREADABLE, u"Не могу прочитать инсталляционные свойства из файла:\n'%s'."},
    {IDS_X64_PACKAGE_ON_X86,
     u"Этот инсталляционный пакет предназначен для установки на машины с 64-битной "
     u"платформой."},
    {IDS_X86_ONLY_PACKAGE, u"Этот инсталляционный пакет предназначен для установки на машины с 32-битной платформой."},
    {IDS_FAILED_PREREQS_HEAD, u"Следующие компонеты установить не удалось:\n"},
    {IDS_UPDATE_CAPTION, u"Обновление %s"},
    {IDS_FAILED_PREREQ_ITEM, u" - '%s'\n"},
    {IDS_FAILED_PREREQS_TAIL, u"\nПродолжить установку продукта?"},
    {IDS_MAIL_QUESTION,
     u"При установке произошла ошибка. Продукт не установлен.\n\nХотите послать лог файл:\n"
     u"'%s'\nна email адрес '%s' ?"},
    {IDS_OFFICE_X32_FOUND,
     u"Обнаружен \"MS Office 2010 x32\" или его компоненты.\n  Деинсталлируйте его, "
     u"установите \"%s  x64\", затем \"MS Office 2010  x64\"."},
    {IDS_STEPS_HEADER, u"Для установки %s необходимо произвести следующие действия:"},
    {IDS_INSTALL_STEP, u"Установка "},
    {IDS_UNINSTALL_STEP, u"Удаление "},
    {IDS_CONTINUE_BUTTON, u"&Продолжить"},
};

const RvLanguageStrings g_setupStringsEnglish(MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), kSetupStringsEnglish);
const RvLanguageStrings g_setupStringsRussian(MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT), kSetupStringsRussian);

}  // namespace
