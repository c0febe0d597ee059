// The close confirmation: "确定" ends the run, "取消" only closes this window.

#include "app/program_run.h"
#include "forms/control_rows.h"
#include "forms/form_builders.h"
#include "forms/framed_window.h"

namespace forms {

using namespace rows;

runtime::FormDesc closeConfirmForm() {
    runtime::FormDesc form = framedWindow("CloseConfirmWindow", "确认关闭", 223, 138);
    form.controls = {
        button("确定", {16, 32, 72, 40}, "确定", app::confirmClose),
        button("取消", {112, 32, 88, 40}, "取消", app::cancelClose),
    };
    return form;
}

}  // namespace forms
