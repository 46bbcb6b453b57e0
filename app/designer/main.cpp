// The designer program: everything happens in the workspace library.
#include "workspace/designer.h"

int main(int argc, char **argv)
{
    return tickora::RunDesigner(argc, argv);
}
