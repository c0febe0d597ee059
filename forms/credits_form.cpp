// The credits: one label of three lines; the operator closes the window by its close box.

#include "forms/control_rows.h"
#include "forms/form_builders.h"
#include "forms/framed_window.h"

namespace forms {

using namespace rows;

runtime::FormDesc creditsForm() {
    runtime::FormDesc form = framedWindow("CreditsWindow", "版权信息", 319, 117);
    form.controls = {
        label("标签1", {8, 8, 296, 72},
              "bpdesk 电竞赛事导播台：禁选、阵容与比分\n"
              "画面窗口按标题捕获，绿色背景用于抠像\n"
              "不保存任何数据，关闭程序即全部清空"),
    };
    return form;
}

}  // namespace forms
