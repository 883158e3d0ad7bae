#include "support/finestre_test.h"

namespace torvela {
namespace {

class MenuDiProva : public Window {
public:
    MenuDiProva() : Window("MENU", "MENU") {}
};

} // namespace

FinestreTest::FinestreTest()
{
    installa();
}

Window& FinestreTest::menu_di_prova()
{
    Window& menu = desktop.recall<MenuDiProva>();
    desktop.start(menu);
    return menu;
}

} // namespace torvela
