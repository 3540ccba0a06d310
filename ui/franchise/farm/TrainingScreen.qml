import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "farm_training_title"
    behind: Skyline { width: parent.width; height: 170; field: page.screen.TeamHeaderImage; veil: 0.45 }

    FarmHeader { farm: page.screen; key: "farm_training_subtitle" }
    Card {
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.bottomMargin: 8

        RowLayout {
            StatTile { objectName: "FansPoints"; field: page.screen.FansPoints; key: "farm_training_fans" }
            StatTile { objectName: "MoneyPoints"; field: page.screen.MoneyPoints; key: "farm_training_money" }
            StatTile { objectName: "TrainingPoints"; field: page.screen.TrainingPoints; key: "farm_training_points" }
        }
    }
    ScrollColumn {
        GeneratorPanel {
            objectName: "Fans"
            generator: page.screen.FansCard
            nameKey: "farm_training_fans_name"
            sprite: "gfx/farm/fans"
            tone: Theme.blue
            onBuild: page.screen.OnBuildFanGeneratorClick()
        }
        GeneratorPanel {
            objectName: "Money"
            generator: page.screen.MoneyCard
            nameKey: "farm_training_money_name"
            sprite: "gfx/farm/money"
            tone: Theme.green
            onBuild: page.screen.OnBuildMoneyGeneratorClick()
        }
        GeneratorPanel {
            objectName: "Training"
            generator: page.screen.TrainingCard
            nameKey: "farm_training_points_name"
            sprite: "gfx/farm/training"
            tone: Theme.gold
            onBuild: page.screen.OnBuildTrainingGeneratorClick()
        }
    }
}
