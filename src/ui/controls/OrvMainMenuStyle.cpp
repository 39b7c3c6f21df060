/*
 * Passes the form on; the base class styles and draws the menus.
 */
#include "ui/controls/OrvMainMenuStyle.h"

TOrvMainMenuStyle::TOrvMainMenuStyle(QWidget* Form) : TOrvMenuStyle(Form) {}
